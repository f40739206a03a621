<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="welcome.newProject">
        <source>welcome.newProject</source>
        <translation>Nouveau projet</translation>
    </message>
    <message id="welcome.openProject">
        <source>welcome.openProject</source>
        <translation>Ouvrir un projet…</translation>
    </message>
    <message id="welcome.recentProjects">
        <source>welcome.recentProjects</source>
        <translation>PROJETS RÉCENTS</translation>
    </message>
    <message id="welcome.clearRecent">
        <source>welcome.clearRecent</source>
        <translation>Effacer</translation>
    </message>
    <message id="welcome.noProjects">
        <source>welcome.noProjects</source>
        <translation>Aucun projet récent</translation>
    </message>
    <message id="welcome.notFound">
        <source>welcome.notFound</source>
        <translation>Introuvable</translation>
    </message>
    <message id="welcome.showInFinder">
        <source>welcome.showInFinder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message id="welcome.removeFromRecent">
        <source>welcome.removeFromRecent</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message id="(%llds)">
        <source>(%llds)</source>
        <translation>(%lld s)</translation>
    </message>
    <message id="(%llds ⚠)">
        <source>(%llds ⚠)</source>
        <translation>(%lld s ⚠)</translation>
    </message>
    <message id="%lld/%lld">
        <source>%lld/%lld</source>
        <translation>%lld/%lld</translation>
    </message>
    <message id="menu.file">
        <source>menu.file</source>
        <translation>Fichier</translation>
    </message>
    <message id="menu.newProject">
        <source>menu.newProject</source>
        <translation>Nouveau projet</translation>
    </message>
    <message id="menu.openProject">
        <source>menu.openProject</source>
        <translation>Ouvrir…</translation>
    </message>
    <message id="menu.save">
        <source>menu.save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="menu.saveAs">
        <source>menu.saveAs</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message id="menu.close">
        <source>menu.close</source>
        <translation>Fermer</translation>
    </message>
    <message id="menu.quit">
        <source>menu.quit</source>
        <translation>Quitter Shotmark</translation>
    </message>
    <message id="menu.edit">
        <source>menu.edit</source>
        <translation>Édition</translation>
    </message>
    <message id="menu.undo">
        <source>menu.undo</source>
        <translation>Annuler</translation>
    </message>
    <message id="menu.redo">
        <source>menu.redo</source>
        <translation>Rétablir</translation>
    </message>
    <message id="menu.undo ">
        <source>menu.undo </source>
        <translation>Annuler %@</translation>
    </message>
    <message id="menu.redo ">
        <source>menu.redo </source>
        <translation>Rétablir %@</translation>
    </message>
    <message id="menu.help">
        <source>menu.help</source>
        <translation>Aide</translation>
    </message>
    <message id="menu.help.documentation">
        <source>menu.help.documentation</source>
        <translation>Documentation de Shotmark</translation>
    </message>
    <message id="document.untitled">
        <source>document.untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message id="document.saveChanges ">
        <source>document.saveChanges </source>
        <translation>Enregistrer les modifications de « %@ » ?</translation>
    </message>
    <message id="document.saveChangesDetail">
        <source>document.saveChangesDetail</source>
        <translation>Vos modifications seront perdues si vous ne les enregistrez pas.</translation>
    </message>
    <message id="document.save">
        <source>document.save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="document.dontSave">
        <source>document.dontSave</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message id="document.cancel">
        <source>document.cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="document.saveProject">
        <source>document.saveProject</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message id="error.openProjectFailed ">
        <source>error.openProjectFailed </source>
        <translation>Impossible d'ouvrir « %@ »</translation>
    </message>
    <message id="error.videoNotFound">
        <source>error.videoNotFound</source>
        <translation>Vidéo introuvable</translation>
    </message>
    <message id="error.videoNotFoundDetail">
        <source>error.videoNotFoundDetail</source>
        <translation>La vidéo du projet n'a pas été trouvée à l'emplacement enregistré. Elle a peut-être été déplacée ou renommée.</translation>
    </message>
    <message id="error.audioNotFound">
        <source>error.audioNotFound</source>
        <translation>Fichier audio introuvable</translation>
    </message>
    <message id="error.audioNotFoundDetail">
        <source>error.audioNotFoundDetail</source>
        <translation>Le fichier audio du projet n'a pas été trouvé à l'emplacement enregistré. Il a peut-être été déplacé ou renommé.</translation>
    </message>
    <message id="error.saveProjectFailed">
        <source>error.saveProjectFailed</source>
        <translation>Le projet n'a pas pu être enregistré</translation>
    </message>
    <message id="error.corruptFile">
        <source>error.corruptFile</source>
        <translation>Le fichier est endommagé ou n'est pas un projet Shotmark.</translation>
    </message>
    <message id="error.fileTooLarge">
        <source>error.fileTooLarge</source>
        <translation>Le fichier est trop volumineux.</translation>
    </message>
    <message id="error.projectTooLarge">
        <source>error.projectTooLarge</source>
        <translation>Le projet dépasse la taille qu’un fichier de projet peut contenir : il n’a pas été enregistré et le fichier précédent est conservé.</translation>
    </message>
    <message id="error.projectTooManySubtitles %lld">
        <source>error.projectTooManySubtitles %lld</source>
        <translation>Le projet dépasse %lld sous-titres, instantanés compris : il n’a pas été enregistré et le fichier précédent est conservé. Supprimez des instantanés ou des sous-titres.</translation>
    </message>
    <message id="error.projectTooManySnapshots %lld">
        <source>error.projectTooManySnapshots %lld</source>
        <translation>Le projet dépasse %lld instantanés : il n’a pas été enregistré et le fichier précédent est conservé.</translation>
    </message>
    <message id="error.projectTooManyCutPoints %lld">
        <source>error.projectTooManyCutPoints %lld</source>
        <translation>Le projet dépasse %lld points de coupe, instantanés compris : il n’a pas été enregistré et le fichier précédent est conservé.</translation>
    </message>
    <message id="error.projectTooManySections %lld">
        <source>error.projectTooManySections %lld</source>
        <translation>Le projet dépasse %lld sections : il n’a pas été enregistré et le fichier précédent est conservé.</translation>
    </message>
    <message id="error.readFailed">
        <source>error.readFailed</source>
        <translation>Le fichier n'a pas pu être lu.</translation>
    </message>
    <message id="error.writeFailed">
        <source>error.writeFailed</source>
        <translation>Le fichier n'a pas pu être écrit :</translation>
    </message>
    <message id="error.nonFiniteNumber">
        <source>error.nonFiniteNumber</source>
        <translation>Le projet contient une valeur numérique invalide ; rien n'a été écrit.</translation>
    </message>
    <message id="error.projectAlreadyOpen">
        <source>error.projectAlreadyOpen</source>
        <translation>Ce projet est déjà ouvert dans une autre fenêtre.</translation>
    </message>
    <message id="undo.editTimeline">
        <source>undo.editTimeline</source>
        <translation>Modification sur la timeline</translation>
    </message>
    <message id="undo.editText %lld">
        <source>undo.editText %lld</source>
        <translation>Modification du texte du sous-titre %lld</translation>
    </message>
    <message id="transport.timecodeHelp">
        <source>transport.timecodeHelp</source>
        <translation>Saisissez un timecode pour y placer la tête de lecture</translation>
    </message>
    <message id="notification.cutAdded ">
        <source>notification.cutAdded </source>
        <translation>Coupe ajoutée à %@</translation>
    </message>
    <message id="v.invalidDuration">
        <source>v.invalidDuration</source>
        <translation>Durée invalide : la sortie précède l'entrée</translation>
    </message>
    <message id="v.outOfBounds %@">
        <source>v.outOfBounds %@</source>
        <translation>Au-delà de la fin du média (%@)</translation>
    </message>
    <message id="v.tooShort %@ %@">
        <source>v.tooShort %@ %@</source>
        <translation>Trop court : %1$@ (minimum %2$@)</translation>
    </message>
    <message id="v.tooLong %@ %@">
        <source>v.tooLong %@ %@</source>
        <translation>Trop long : %1$@ (maximum %2$@ s)</translation>
    </message>
    <message id="v.overlap %@">
        <source>v.overlap %@</source>
        <translation>Chevauche le sous-titre suivant de %@</translation>
    </message>
    <message id="v.gapTooShort %@ %lld %@">
        <source>v.gapTooShort %@ %lld %@</source>
        <translation>Intervalle trop court : %1$@ (minimum %2$lld images, %3$@)</translation>
    </message>
    <message id="v.line1TooLong %lld %lld">
        <source>v.line1TooLong %lld %lld</source>
        <translation>Ligne 1 trop longue : %1$lld caractères (maximum %2$lld)</translation>
    </message>
    <message id="v.line2TooLong %lld %lld">
        <source>v.line2TooLong %lld %lld</source>
        <translation>Ligne 2 trop longue : %1$lld caractères (maximum %2$lld)</translation>
    </message>
    <message id="v.cpsTooFast %@ %@">
        <source>v.cpsTooFast %@ %@</source>
        <translation>Lecture trop rapide : %1$@ car./s (maximum %2$@)</translation>
    </message>
    <message id="v.cpsTooSlow %@ %@">
        <source>v.cpsTooSlow %@ %@</source>
        <translation>Lecture trop lente : %1$@ car./s (minimum %2$@)</translation>
    </message>
    <message id="v.unbalanced %lld %lld">
        <source>v.unbalanced %lld %lld</source>
        <translation>Lignes déséquilibrées : %1$lld et %2$lld caractères</translation>
    </message>
    <message id="v.antiPyramidal %lld %lld">
        <source>v.antiPyramidal %lld %lld</source>
        <translation>Découpage en pyramide inversée : %1$lld puis %2$lld caractères</translation>
    </message>
    <message id="v.antiPyramidalStrong %lld %lld">
        <source>v.antiPyramidalStrong %lld %lld</source>
        <translation>Pyramide inversée marquée : %1$lld puis %2$lld caractères</translation>
    </message>
    <message id="v.cutSafety %@ %lld %lld">
        <source>v.cutSafety %@ %lld %lld</source>
        <translation>%1$@ trop près d'une coupe : %2$lld images (minimum %3$lld)</translation>
    </message>
    <message id="v.forbiddenChars">
        <source>v.forbiddenChars</source>
        <translation>Caractères interdits</translation>
    </message>
    <message id="v.threeDots">
        <source>v.threeDots</source>
        <translation>Trois points au lieu des points de suspension (…)</translation>
    </message>
    <message id="v.dialogDashMissing">
        <source>v.dialogDashMissing</source>
        <translation>Tiret de dialogue manquant</translation>
    </message>
    <message id="v.dialogDashOutside">
        <source>v.dialogDashOutside</source>
        <translation>Tiret de dialogue sur un sous-titre qui n'est pas un dialogue</translation>
    </message>
    <message id="v.smeMusicMarker">
        <source>v.smeMusicMarker</source>
        <translation>Musique : ajouter le symbole ♪</translation>
    </message>
    <message id="v.smeSoundEffectHint">
        <source>v.smeSoundEffectHint</source>
        <translation>Effet sonore : à écrire entre parenthèses ou en capitales</translation>
    </message>
    <message id="v.smeContrastLow">
        <source>v.smeContrastLow</source>
        <translation>Couleur du texte peu contrastée avec le fond</translation>
    </message>
    <message id="v.lowercaseAfterPunct">
        <source>v.lowercaseAfterPunct</source>
        <translation>Minuscule après une ponctuation finale</translation>
    </message>
    <message id="v.lowercaseAfterPrevSentence">
        <source>v.lowercaseAfterPrevSentence</source>
        <translation>Minuscule alors que le sous-titre précédent finit une phrase</translation>
    </message>
    <message id="v.hangingWord">
        <source>v.hangingWord</source>
        <translation>Mot suspendu en fin de ligne</translation>
    </message>
    <message id="v.frenchQuotes">
        <source>v.frenchQuotes</source>
        <translation>Utiliser les guillemets français « »</translation>
    </message>
    <message id="v.caSansCedille">
        <source>v.caSansCedille</source>
        <translation>« ca » au lieu de « ça »</translation>
    </message>
    <message id="v.arabicQuotes">
        <source>v.arabicQuotes</source>
        <translation>Utiliser les guillemets arabes « »</translation>
    </message>
    <message id="v.harakat">
        <source>v.harakat</source>
        <translation>Signes diacritiques (harakat) présents</translation>
    </message>
    <message id="v.latinPunctInArabic">
        <source>v.latinPunctInArabic</source>
        <translation>Ponctuation latine dans un texte arabe</translation>
    </message>
    <message id="v.hangingWordArabic">
        <source>v.hangingWordArabic</source>
        <translation>Mot suspendu en fin de ligne</translation>
    </message>
    <message id="v.bindingWordArabic">
        <source>v.bindingWordArabic</source>
        <translation>Mot de liaison séparé de ce qu'il introduit</translation>
    </message>
    <message id="ai.error.noAPIKey">
        <source>ai.error.noAPIKey</source>
        <translation>Aucune clé d'API n'est enregistrée pour ce fournisseur.</translation>
    </message>
    <message id="ai.error.invalidKey">
        <source>ai.error.invalidKey</source>
        <translation>La clé d'API a été refusée.</translation>
    </message>
    <message id="ai.error.accessDenied">
        <source>ai.error.accessDenied</source>
        <translation>Accès refusé par le fournisseur.</translation>
    </message>
    <message id="ai.error.timeout">
        <source>ai.error.timeout</source>
        <translation>Le fournisseur n'a pas répondu à temps.</translation>
    </message>
    <message id="ai.error.quotaExceeded">
        <source>ai.error.quotaExceeded</source>
        <translation>Quota du fournisseur dépassé ; réessayez plus tard.</translation>
    </message>
    <message id="ai.error.badGateway">
        <source>ai.error.badGateway</source>
        <translation>Le fournisseur est momentanément injoignable.</translation>
    </message>
    <message id="ai.error.unavailable">
        <source>ai.error.unavailable</source>
        <translation>Le fournisseur est momentanément indisponible.</translation>
    </message>
    <message id="ai.error.noTextContent">
        <source>ai.error.noTextContent</source>
        <translation>La réponse ne contient pas de texte.</translation>
    </message>
    <message id="ai.error.generic %lld %@">
        <source>ai.error.generic %lld %@</source>
        <translation>Erreur du fournisseur (%1$lld) : %2$@</translation>
    </message>
    <message id="ai.error.decoding %@">
        <source>ai.error.decoding %@</source>
        <translation>Réponse illisible : %@</translation>
    </message>
    <message id="ai.error.network %@">
        <source>ai.error.network %@</source>
        <translation>Erreur réseau : %@</translation>
    </message>
    <message id="ai.batchProgress %lld %lld %lld %lld">
        <source>ai.batchProgress %lld %lld %lld %lld</source>
        <translation>Lot %1$lld sur %2$lld (sous-titres %3$lld à %4$lld)</translation>
    </message>
    <message id="ai.issueType.spelling">
        <source>ai.issueType.spelling</source>
        <translation>Orthographe</translation>
    </message>
    <message id="ai.issueType.grammar">
        <source>ai.issueType.grammar</source>
        <translation>Grammaire</translation>
    </message>
    <message id="ai.issueType.punctuation">
        <source>ai.issueType.punctuation</source>
        <translation>Ponctuation</translation>
    </message>
    <message id="ai.issueType.register">
        <source>ai.issueType.register</source>
        <translation>Registre</translation>
    </message>
    <message id="ai.issueType.style">
        <source>ai.issueType.style</source>
        <translation>Style</translation>
    </message>
    <message id="ai.issueType.consistency">
        <source>ai.issueType.consistency</source>
        <translation>Cohérence</translation>
    </message>
    <message id="error.cancelled">
        <source>error.cancelled</source>
        <translation>Opération annulée.</translation>
    </message>
    <message id="error.mediaNotFound">
        <source>error.mediaNotFound</source>
        <translation>Fichier média introuvable :</translation>
    </message>
    <message id="error.mediaUnreadable">
        <source>error.mediaUnreadable</source>
        <translation>Fichier média illisible :</translation>
    </message>
    <message id="error.noDecoder">
        <source>error.noDecoder</source>
        <translation>Aucun décodeur pour ce média :</translation>
    </message>
    <message id="error.moveFailed">
        <source>error.moveFailed</source>
        <translation>Le fichier n'a pas pu être déplacé :</translation>
    </message>
    <message id="error.alreadyExists %@">
        <source>error.alreadyExists %@</source>
        <translation>Un fichier porte déjà ce nom : %@</translation>
    </message>
    <message id="error.exportDCP">
        <source>error.exportDCP</source>
        <translation>L'export DCP a échoué.</translation>
    </message>
</context>
</TS>
