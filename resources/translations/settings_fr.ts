<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="%lld pt">
        <source>%lld pt</source>
        <translation>%lld pt</translation>
    </message>
    <message id="ai.baseURL">
        <source>ai.baseURL</source>
        <translation>Adresse de base</translation>
    </message>
    <message id="ai.connected">
        <source>ai.connected</source>
        <translation>Connecté</translation>
    </message>
    <message id="ai.connection">
        <source>ai.connection</source>
        <translation>Connexion</translation>
    </message>
    <message id="ai.customModelID">
        <source>ai.customModelID</source>
        <translation>Identifiant du modèle</translation>
    </message>
    <message id="ai.hideKey">
        <source>ai.hideKey</source>
        <translation>Masquer la clé</translation>
    </message>
    <message id="ai.showKey">
        <source>ai.showKey</source>
        <translation>Afficher la clé</translation>
    </message>
    <message id="ai.keyNotStored">
        <source>ai.keyNotStored</source>
        <translation>La clé n’a pas pu être enregistrée dans le trousseau.</translation>
    </message>
    <message id="ai.keyStoreWaiting">
        <source>ai.keyStoreWaiting</source>
        <translation>En attente du trousseau… Répondez à sa demande de déverrouillage si elle est ouverte.</translation>
    </message>
    <message id="ai.keyStoreLocked">
        <source>ai.keyStoreLocked</source>
        <translation>Le trousseau est verrouillé : la clé enregistrée n’a pas pu être lue. Déverrouillez le trousseau, puis rouvrez ce panneau.</translation>
    </message>
    <message id="ai.keyStoreAbsent">
        <source>ai.keyStoreAbsent</source>
        <translation>Aucun trousseau n’est disponible : la clé enregistrée n’a pas pu être lue.</translation>
    </message>
    <message id="ai.model">
        <source>ai.model</source>
        <translation>Modèle</translation>
    </message>
    <message id="ai.noKeyRequired ">
        <source>ai.noKeyRequired </source>
        <translation>Aucune clé requise pour %@</translation>
    </message>
    <message id="ai.provider">
        <source>ai.provider</source>
        <translation>Fournisseur</translation>
    </message>
    <message id="ai.save">
        <source>ai.save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="ai.test">
        <source>ai.test</source>
        <translation>Tester</translation>
    </message>
    <message id="common.cancel">
        <source>common.cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="common.decrement">
        <source>common.decrement</source>
        <translation>Diminuer</translation>
    </message>
    <message id="common.increment">
        <source>common.increment</source>
        <translation>Augmenter</translation>
    </message>
    <message id="common.default">
        <source>common.default</source>
        <translation>Par défaut</translation>
    </message>
    <message id="common.reset">
        <source>common.reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message id="common.resetAll">
        <source>common.resetAll</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message id="lang.arabic">
        <source>lang.arabic</source>
        <translation>Arabe</translation>
    </message>
    <message id="lang.chinese">
        <source>lang.chinese</source>
        <translation>Chinois (simplifié)</translation>
    </message>
    <message id="lang.englishUK">
        <source>lang.englishUK</source>
        <translation>Anglais (Royaume-Uni)</translation>
    </message>
    <message id="lang.german">
        <source>lang.german</source>
        <translation>Allemand</translation>
    </message>
    <message id="lang.italian">
        <source>lang.italian</source>
        <translation>Italien</translation>
    </message>
    <message id="lang.japanese">
        <source>lang.japanese</source>
        <translation>Japonais</translation>
    </message>
    <message id="lang.portuguese">
        <source>lang.portuguese</source>
        <translation>Portugais (Brésil)</translation>
    </message>
    <message id="lang.spanish">
        <source>lang.spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message id="profile.aiReview">
        <source>profile.aiReview</source>
        <translation>Révision IA</translation>
    </message>
    <message id="profile.autoCorrection">
        <source>profile.autoCorrection</source>
        <translation>Correction automatique</translation>
    </message>
    <message id="profile.charsUnit">
        <source>profile.charsUnit</source>
        <translation>caractères</translation>
    </message>
    <message id="profile.custom">
        <source>profile.custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message id="profile.cutSafety">
        <source>profile.cutSafety</source>
        <translation>Sécurité des plans</translation>
    </message>
    <message id="profile.cutSafetyHelp">
        <source>profile.cutSafetyHelp</source>
        <translation>Vérifie la distance entre les bords des sous-titres et les changements de plan.</translation>
    </message>
    <message id="profile.cutSafetyMargin">
        <source>profile.cutSafetyMargin</source>
        <translation>Marge de sécurité</translation>
    </message>
    <message id="profile.cutSafetyMarginHelp">
        <source>profile.cutSafetyMarginHelp</source>
        <translation>Distance minimale entre un bord de sous-titre et un changement de plan.</translation>
    </message>
    <message id="profile.cutTolerance">
        <source>profile.cutTolerance</source>
        <translation>Tolérance</translation>
    </message>
    <message id="profile.cutToleranceHelp">
        <source>profile.cutToleranceHelp</source>
        <translation>Un bord à cette distance d’un changement de plan, ou moins, compte comme calé sur le plan.</translation>
    </message>
    <message id="profile.delete">
        <source>profile.delete</source>
        <translation>Supprimer le profil</translation>
    </message>
    <message id="profile.deleteConfirm">
        <source>profile.deleteConfirm</source>
        <translation>Supprimer ce profil ?</translation>
    </message>
    <message id="profile.deleteMessage ">
        <source>profile.deleteMessage </source>
        <translation>Le profil « %@ » sera supprimé. Cette action est irréversible.</translation>
    </message>
    <message id="profile.fps">
        <source>profile.fps</source>
        <translation>Images par seconde</translation>
    </message>
    <message id="profile.fpsHelp">
        <source>profile.fpsHelp</source>
        <translation>Cadence qui convertit les durées en images.</translation>
    </message>
    <message id="profile.language.metadataOnly">
        <source>profile.language.metadataOnly</source>
        <translation>Métadonnée seule</translation>
    </message>
    <message id="profile.language.otherLanguages">
        <source>profile.language.otherLanguages</source>
        <translation>Autres langues</translation>
    </message>
    <message id="profile.languageHelp">
        <source>profile.languageHelp</source>
        <translation>La langue choisit les règles typographiques, les corrections automatiques et la révision IA.</translation>
    </message>
    <message id="profile.maxCPS">
        <source>profile.maxCPS</source>
        <translation>Vitesse de lecture max.</translation>
    </message>
    <message id="profile.maxCPSHelp">
        <source>profile.maxCPSHelp</source>
        <translation>Caractères par seconde au-delà desquels un sous-titre se lit trop vite.</translation>
    </message>
    <message id="profile.maxCharsHelp">
        <source>profile.maxCharsHelp</source>
        <translation>Nombre maximal de caractères par ligne.</translation>
    </message>
    <message id="profile.maxCharsPerLine">
        <source>profile.maxCharsPerLine</source>
        <translation>Caractères par ligne</translation>
    </message>
    <message id="profile.maxDuration">
        <source>profile.maxDuration</source>
        <translation>Durée maximale</translation>
    </message>
    <message id="profile.maxDurationHelp">
        <source>profile.maxDurationHelp</source>
        <translation>Durée au-delà de laquelle un sous-titre reste trop longtemps.</translation>
    </message>
    <message id="profile.minCPS">
        <source>profile.minCPS</source>
        <translation>Vitesse de lecture min.</translation>
    </message>
    <message id="profile.minCPSHelp">
        <source>profile.minCPSHelp</source>
        <translation>Caractères par seconde en deçà desquels un sous-titre se lit trop lentement.</translation>
    </message>
    <message id="profile.minDuration">
        <source>profile.minDuration</source>
        <translation>Durée minimale</translation>
    </message>
    <message id="profile.minDurationHelp">
        <source>profile.minDurationHelp</source>
        <translation>Durée en deçà de laquelle un sous-titre est trop court.</translation>
    </message>
    <message id="profile.minGap">
        <source>profile.minGap</source>
        <translation>Intervalle minimal</translation>
    </message>
    <message id="profile.minGapHelp">
        <source>profile.minGapHelp</source>
        <translation>Écart minimal entre deux sous-titres consécutifs.</translation>
    </message>
    <message id="profile.modified">
        <source>profile.modified</source>
        <translation>Valeurs modifiées</translation>
    </message>
    <message id="profile.nameExists">
        <source>profile.nameExists</source>
        <translation>Ce nom existe déjà</translation>
    </message>
    <message id="profile.nameField">
        <source>profile.nameField</source>
        <translation>Nom du profil</translation>
    </message>
    <message id="profile.noDangerZone">
        <source>profile.noDangerZone</source>
        <translation>Avec cette marge et cette tolérance, aucune zone de danger n’est vérifiée.</translation>
    </message>
    <message id="profile.overwrite">
        <source>profile.overwrite</source>
        <translation>Ou remplacer un profil enregistré :</translation>
    </message>
    <message id="profile.save">
        <source>profile.save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="profile.saveAs">
        <source>profile.saveAs</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message id="profile.section.cuts">
        <source>profile.section.cuts</source>
        <translation>Changements de plan</translation>
    </message>
    <message id="profile.section.export">
        <source>profile.section.export</source>
        <translation>Langue des sous-titres</translation>
    </message>
    <message id="profile.section.sme">
        <source>profile.section.sme</source>
        <translation>Sourds et malentendants (SME)</translation>
    </message>
    <message id="profile.section.text">
        <source>profile.section.text</source>
        <translation>Texte</translation>
    </message>
    <message id="profile.section.timing">
        <source>profile.section.timing</source>
        <translation>Temps</translation>
    </message>
    <message id="profile.smeEnabled">
        <source>profile.smeEnabled</source>
        <translation>Sous-titres SME</translation>
    </message>
    <message id="profile.smeEnabledHelp">
        <source>profile.smeEnabledHelp</source>
        <translation>Active les règles des sous-titres pour sourds et malentendants.</translation>
    </message>
    <message id="profile.smeExtendedEnabled">
        <source>profile.smeExtendedEnabled</source>
        <translation>Règles étendues</translation>
    </message>
    <message id="profile.smeSpeakerEnabled">
        <source>profile.smeSpeakerEnabled</source>
        <translation>Identification des locuteurs</translation>
    </message>
    <message id="profile.title">
        <source>profile.title</source>
        <translation>Profil de normes</translation>
    </message>
    <message id="profile.update">
        <source>profile.update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message id="profile.validationRules">
        <source>profile.validationRules</source>
        <translation>Règles de validation</translation>
    </message>
    <message id="rules.antiPyramidal">
        <source>rules.antiPyramidal</source>
        <translation>Lignes anti-pyramidales</translation>
    </message>
    <message id="rules.antiPyramidal.desc">
        <source>rules.antiPyramidal.desc</source>
        <translation>Première ligne plus longue que la seconde.</translation>
    </message>
    <message id="rules.cps">
        <source>rules.cps</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message id="rules.cps.desc">
        <source>rules.cps.desc</source>
        <translation>Sous-titre trop rapide ou trop lent à lire.</translation>
    </message>
    <message id="rules.dialogDash">
        <source>rules.dialogDash</source>
        <translation>Tirets de dialogue</translation>
    </message>
    <message id="rules.dialogDash.desc">
        <source>rules.dialogDash.desc</source>
        <translation>Tirets de dialogue manquants ou mal placés.</translation>
    </message>
    <message id="rules.disclaimer">
        <source>rules.disclaimer</source>
        <translation>Ces réglages valent pour tous les projets. Désactiver une règle masque ses alertes sans corriger le texte.</translation>
    </message>
    <message id="rules.duration">
        <source>rules.duration</source>
        <translation>Durée</translation>
    </message>
    <message id="rules.duration.desc">
        <source>rules.duration.desc</source>
        <translation>Durée minimale et maximale.</translation>
    </message>
    <message id="rules.forbiddenChars">
        <source>rules.forbiddenChars</source>
        <translation>Caractères interdits</translation>
    </message>
    <message id="rules.forbiddenChars.desc">
        <source>rules.forbiddenChars.desc</source>
        <translation>Caractères que la norme n’autorise pas.</translation>
    </message>
    <message id="rules.gap">
        <source>rules.gap</source>
        <translation>Intervalle</translation>
    </message>
    <message id="rules.gap.desc">
        <source>rules.gap.desc</source>
        <translation>Intervalle trop court avec le sous-titre suivant, chevauchement.</translation>
    </message>
    <message id="rules.infoThreshold ">
        <source>rules.infoThreshold </source>
        <translation>Seuil d’information : %lld</translation>
    </message>
    <message id="rules.languageHint">
        <source>rules.languageHint</source>
        <translation>Ces vérifications dépendent de la langue du profil de normes.</translation>
    </message>
    <message id="rules.lineBalance">
        <source>rules.lineBalance</source>
        <translation>Équilibre des lignes</translation>
    </message>
    <message id="rules.lineLength">
        <source>rules.lineLength</source>
        <translation>Longueur de ligne</translation>
    </message>
    <message id="rules.lineLength.desc">
        <source>rules.lineLength.desc</source>
        <translation>Ligne plus longue que ne l’autorise le profil.</translation>
    </message>
    <message id="rules.maxRatio ">
        <source>rules.maxRatio </source>
        <translation>Rapport maximal : %@</translation>
    </message>
    <message id="rules.semanticBreak">
        <source>rules.semanticBreak</source>
        <translation>Coupure sémantique</translation>
    </message>
    <message id="rules.semanticBreak.desc">
        <source>rules.semanticBreak.desc</source>
        <translation>Mot-outil court laissé en fin de ligne.</translation>
    </message>
    <message id="rules.strongThreshold ">
        <source>rules.strongThreshold </source>
        <translation>Seuil fort : %lld</translation>
    </message>
    <message id="rules.textLanguage">
        <source>rules.textLanguage</source>
        <translation>Texte (selon la langue)</translation>
    </message>
    <message id="rules.textUniversal">
        <source>rules.textUniversal</source>
        <translation>Texte (toutes langues)</translation>
    </message>
    <message id="rules.threeDots">
        <source>rules.threeDots</source>
        <translation>Points de suspension</translation>
    </message>
    <message id="rules.threeDots.desc">
        <source>rules.threeDots.desc</source>
        <translation>Trois points au lieu du caractère de points de suspension.</translation>
    </message>
    <message id="rules.timing">
        <source>rules.timing</source>
        <translation>Temps</translation>
    </message>
    <message id="rules.typography">
        <source>rules.typography</source>
        <translation>Typographie</translation>
    </message>
    <message id="rules.typography.desc">
        <source>rules.typography.desc</source>
        <translation>Guillemets de la langue ; en français, « Ca » sans cédille.</translation>
    </message>
    <message id="rules.unbalancedLines">
        <source>rules.unbalancedLines</source>
        <translation>Lignes déséquilibrées</translation>
    </message>
    <message id="rules.unbalancedLines.desc">
        <source>rules.unbalancedLines.desc</source>
        <translation>Deux lignes de longueurs très différentes.</translation>
    </message>
    <message id="rules.uppercaseAfterPunct">
        <source>rules.uppercaseAfterPunct</source>
        <translation>Majuscule après ponctuation</translation>
    </message>
    <message id="rules.uppercaseAfterPunct.desc">
        <source>rules.uppercaseAfterPunct.desc</source>
        <translation>Minuscule après une ponctuation de fin de phrase.</translation>
    </message>
    <message id="settings.defaultAutoFit">
        <source>settings.defaultAutoFit</source>
        <translation>Ajuster automatiquement les sous-titres modifiés</translation>
    </message>
    <message id="settings.defaultProfile">
        <source>settings.defaultProfile</source>
        <translation>Profil des nouveaux projets</translation>
    </message>
    <message id="settings.defaultPrompter">
        <source>settings.defaultPrompter</source>
        <translation>La liste suit la lecture</translation>
    </message>
    <message id="settings.defaultSeekOnSelect">
        <source>settings.defaultSeekOnSelect</source>
        <translation>Aller au sous-titre sélectionné</translation>
    </message>
    <message id="settings.hapticFeedback">
        <source>settings.hapticFeedback</source>
        <translation>Retour haptique</translation>
    </message>
    <message id="settings.hapticLight">
        <source>settings.hapticLight</source>
        <translation>Léger</translation>
    </message>
    <message id="settings.hapticOff">
        <source>settings.hapticOff</source>
        <translation>Désactivé</translation>
    </message>
    <message id="settings.hapticStrong">
        <source>settings.hapticStrong</source>
        <translation>Fort</translation>
    </message>
    <message id="settings.interface">
        <source>settings.interface</source>
        <translation>Interface</translation>
    </message>
    <message id="settings.newProject">
        <source>settings.newProject</source>
        <translation>Nouveau projet</translation>
    </message>
    <message id="settings.playback">
        <source>settings.playback</source>
        <translation>Lecture</translation>
    </message>
    <message id="settings.returnToStart">
        <source>settings.returnToStart</source>
        <translation>Revenir au point de départ à l’arrêt</translation>
    </message>
    <message id="settings.showMinimap">
        <source>settings.showMinimap</source>
        <translation>Afficher la vue d’ensemble de la timeline</translation>
    </message>
    <message id="settings.showSectionBar">
        <source>settings.showSectionBar</source>
        <translation>Afficher la barre des sections</translation>
    </message>
    <message id="settings.tooltips">
        <source>settings.tooltips</source>
        <translation>Afficher les infobulles</translation>
    </message>
    <message id="settings.trackpad">
        <source>settings.trackpad</source>
        <translation>Trackpad</translation>
    </message>
    <message id="settings.uiScale">
        <source>settings.uiScale</source>
        <translation>Taille du texte de l’interface</translation>
    </message>
    <message id="style.background">
        <source>style.background</source>
        <translation>Fond</translation>
    </message>
    <message id="style.bottomMargin">
        <source>style.bottomMargin</source>
        <translation>Marge inférieure</translation>
    </message>
    <message id="style.color">
        <source>style.color</source>
        <translation>Couleur</translation>
    </message>
    <message id="style.compensateLetterbox">
        <source>style.compensateLetterbox</source>
        <translation>Compenser les bandes noires</translation>
    </message>
    <message id="style.cornerRadius">
        <source>style.cornerRadius</source>
        <translation>Arrondi des coins</translation>
    </message>
    <message id="style.custom">
        <source>style.custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message id="style.defaultSaved">
        <source>style.defaultSaved</source>
        <translation>Enregistré ✓</translation>
    </message>
    <message id="style.font">
        <source>style.font</source>
        <translation>Police</translation>
    </message>
    <message id="style.letterboxInfo ">
        <source>style.letterboxInfo </source>
        <translation>Bandes noires détectées : %@ %% de l’image</translation>
    </message>
    <message id="style.lineSpacing">
        <source>style.lineSpacing</source>
        <translation>Interligne</translation>
    </message>
    <message id="style.opacity">
        <source>style.opacity</source>
        <translation>Opacité</translation>
    </message>
    <message id="style.opacityPercent ">
        <source>style.opacityPercent </source>
        <translation>%lld %%</translation>
    </message>
    <message id="style.outline">
        <source>style.outline</source>
        <translation>Contour</translation>
    </message>
    <message id="style.paddingH">
        <source>style.paddingH</source>
        <translation>Marge horizontale</translation>
    </message>
    <message id="style.paddingV">
        <source>style.paddingV</source>
        <translation>Marge verticale</translation>
    </message>
    <message id="style.position">
        <source>style.position</source>
        <translation>Position</translation>
    </message>
    <message id="style.preset">
        <source>style.preset</source>
        <translation>Modèle</translation>
    </message>
    <message id="style.presetPicker">
        <source>style.presetPicker</source>
        <translation>Modèle de style</translation>
    </message>
    <message id="style.previewLine1">
        <source>style.previewLine1</source>
        <translation>Aperçu des sous-titres</translation>
    </message>
    <message id="style.previewLine2">
        <source>style.previewLine2</source>
        <translation>tels qu’à l’image</translation>
    </message>
    <message id="style.setAsDefault">
        <source>style.setAsDefault</source>
        <translation>Définir par défaut</translation>
    </message>
    <message id="style.showBackground">
        <source>style.showBackground</source>
        <translation>Afficher un fond</translation>
    </message>
    <message id="style.showOutline">
        <source>style.showOutline</source>
        <translation>Afficher un contour</translation>
    </message>
    <message id="style.size">
        <source>style.size</source>
        <translation>Taille</translation>
    </message>
    <message id="style.systemFont">
        <source>style.systemFont</source>
        <translation>Police système</translation>
    </message>
    <message id="style.text">
        <source>style.text</source>
        <translation>Texte</translation>
    </message>
    <message id="style.thickness">
        <source>style.thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message id="style.topMargin">
        <source>style.topMargin</source>
        <translation>Marge supérieure</translation>
    </message>
    <message id="style.weight">
        <source>style.weight</source>
        <translation>Graisse</translation>
    </message>
    <message id="style.whiteLevel">
        <source>style.whiteLevel</source>
        <translation>Niveau de blanc</translation>
    </message>
    <message id="style.whiteLevel.broadcast">
        <source>style.whiteLevel.broadcast</source>
        <translation>Broadcast (220)</translation>
    </message>
    <message id="style.whiteLevel.cinema">
        <source>style.whiteLevel.cinema</source>
        <translation>Cinéma (210)</translation>
    </message>
    <message id="style.whiteLevel.custom">
        <source>style.whiteLevel.custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message id="style.whiteLevel.graphic">
        <source>style.whiteLevel.graphic</source>
        <translation>Graphique (255)</translation>
    </message>
    <message id="settings.title">
        <source>settings.title</source>
        <translation>Réglages</translation>
    </message>
    <message id="settings.updates">
        <source>settings.updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message id="settings.updates.autoCheck">
        <source>settings.updates.autoCheck</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message id="settings.updates.autoCheckHint">
        <source>settings.updates.autoCheckHint</source>
        <translation>Shotmark est installé par le gestionnaire de paquets du système : il signale seulement qu’une version plus récente existe, au plus une fois par jour.</translation>
    </message>
    <message id="settings.updates.checkButton">
        <source>settings.updates.checkButton</source>
        <translation>Vérifier</translation>
    </message>
    <message id="settings.updates.checkNow">
        <source>settings.updates.checkNow</source>
        <translation>Rechercher les mises à jour maintenant</translation>
    </message>
    <message id="settings.updates.feed">
        <source>settings.updates.feed</source>
        <translation>Flux des versions</translation>
    </message>
    <message id="settings.updates.feedAddress">
        <source>settings.updates.feedAddress</source>
        <translation>Adresse</translation>
    </message>
    <message id="settings.updates.feedHint">
        <source>settings.updates.feedHint</source>
        <translation>Une adresse HTTPS. Laissez-la vide pour ne jamais vérifier.</translation>
    </message>
    <message id="settings.updates.feedInvalid">
        <source>settings.updates.feedInvalid</source>
        <translation>Seules les adresses HTTPS sont acceptées.</translation>
    </message>
    <message id="settings.updates.lastCheck">
        <source>settings.updates.lastCheck</source>
        <translation>Dernière vérification</translation>
    </message>
    <message id="settings.updates.manual">
        <source>settings.updates.manual</source>
        <translation>Vérification manuelle</translation>
    </message>
    <message id="shortcuts.cancelRecording">
        <source>shortcuts.cancelRecording</source>
        <translation>Annuler</translation>
    </message>
    <message id="shortcuts.clearSearch">
        <source>shortcuts.clearSearch</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message id="shortcuts.conflictMessage ">
        <source>shortcuts.conflictMessage </source>
        <translation>Ce raccourci est utilisé par « %@ ».</translation>
    </message>
    <message id="shortcuts.conflictTitle">
        <source>shortcuts.conflictTitle</source>
        <translation>Raccourci déjà utilisé</translation>
    </message>
    <message id="shortcuts.customized">
        <source>shortcuts.customized</source>
        <translation>Modifié</translation>
    </message>
    <message id="shortcuts.footerHelp">
        <source>shortcuts.footerHelp</source>
        <translation>Cliquez sur un raccourci pour le modifier. Échap annule, Supprimer rétablit celui par défaut.</translation>
    </message>
    <message id="shortcuts.noKey">
        <source>shortcuts.noKey</source>
        <translation>Aucun</translation>
    </message>
    <message id="shortcuts.noResults ">
        <source>shortcuts.noResults </source>
        <translation>Aucun raccourci pour « %@ »</translation>
    </message>
    <message id="shortcuts.pressKey">
        <source>shortcuts.pressKey</source>
        <translation>Tapez le nouveau raccourci…</translation>
    </message>
    <message id="shortcuts.replace">
        <source>shortcuts.replace</source>
        <translation>Remplacer</translation>
    </message>
    <message id="shortcuts.reset">
        <source>shortcuts.reset</source>
        <translation>Rétablir</translation>
    </message>
    <message id="shortcuts.resetAll">
        <source>shortcuts.resetAll</source>
        <translation>Tout rétablir</translation>
    </message>
    <message id="shortcuts.resetMessage">
        <source>shortcuts.resetMessage</source>
        <translation>Chaque raccourci reprend sa valeur par défaut.</translation>
    </message>
    <message id="shortcuts.resetTitle">
        <source>shortcuts.resetTitle</source>
        <translation>Rétablir tous les raccourcis ?</translation>
    </message>
    <message id="shortcuts.search">
        <source>shortcuts.search</source>
        <translation>Rechercher</translation>
    </message>
</context>
</TS>
