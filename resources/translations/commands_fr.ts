<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="undo.addSubtitle">
        <source>undo.addSubtitle</source>
        <translation>Ajouter un sous-titre</translation>
    </message>
    <message id="undo.duplicateSubtitles">
        <source>undo.duplicateSubtitles</source>
        <translation>Dupliquer les sous-titres</translation>
    </message>
    <message id="notification.duplicateNoRoom">
        <source>notification.duplicateNoRoom</source>
        <translation>Pas de place pour une copie</translation>
    </message>
    <message id="notification.duplicateNoRoomMessage">
        <source>notification.duplicateNoRoomMessage</source>
        <translation>Le sous-titre suivant commence trop tôt pour loger une copie de la durée minimale après l’écart minimal.</translation>
    </message>
    <message id="undo.deleteSubtitles">
        <source>undo.deleteSubtitles</source>
        <translation>Supprimer les sous-titres</translation>
    </message>
    <message id="undo.swapSubtitles">
        <source>undo.swapSubtitles</source>
        <translation>Échanger les sous-titres</translation>
    </message>
    <message id="undo.modifyIn">
        <source>undo.modifyIn</source>
        <translation>Modifier l’entrée</translation>
    </message>
    <message id="undo.modifyOut">
        <source>undo.modifyOut</source>
        <translation>Modifier la sortie</translation>
    </message>
    <message id="alert.deleteSubtitlesTitle">
        <source>alert.deleteSubtitlesTitle</source>
        <translation>Supprimer ces sous-titres ?</translation>
    </message>
    <message id="alert.deleteSubtitlesMessage ">
        <source>alert.deleteSubtitlesMessage </source>
        <translation>Vous allez supprimer %lld sous-titres.</translation>
    </message>
    <message id="alert.deleteConfirm">
        <source>alert.deleteConfirm</source>
        <translation>Supprimer</translation>
    </message>
    <message id="alert.cancel">
        <source>alert.cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="undo.pasteSubtitles">
        <source>undo.pasteSubtitles</source>
        <translation>Coller les sous-titres</translation>
    </message>
    <message id="undo.pasteText">
        <source>undo.pasteText</source>
        <translation>Coller le texte</translation>
    </message>
    <message id="undo.insertSubtitles">
        <source>undo.insertSubtitles</source>
        <translation>Insérer les sous-titres</translation>
    </message>
    <message id="undo.fixTiming">
        <source>undo.fixTiming</source>
        <translation>Corriger le timing</translation>
    </message>
    <message id="undo.fixAllTimings">
        <source>undo.fixAllTimings</source>
        <translation>Corriger tous les timings</translation>
    </message>
    <message id="undo.autoFit">
        <source>undo.autoFit</source>
        <translation>Ajustement automatique</translation>
    </message>
    <message id="notification.timingFixed">
        <source>notification.timingFixed</source>
        <translation>Timings corrigés</translation>
    </message>
    <message id="notification.subtitlesAdjusted ">
        <source>notification.subtitlesAdjusted </source>
        <translation>%lld sous-titres ajustés</translation>
    </message>
    <message id="error.noTimingIssues">
        <source>error.noTimingIssues</source>
        <translation>Aucune correction de timing à faire</translation>
    </message>
    <message id="undo.beforeTimeShift">
        <source>undo.beforeTimeShift</source>
        <translation>Avant le décalage temporel</translation>
    </message>
    <message id="undo.timeShift">
        <source>undo.timeShift</source>
        <translation>Décalage temporel</translation>
    </message>
    <message id="notification.noCutSafetyIssues">
        <source>notification.noCutSafetyIssues</source>
        <translation>Aucun sous-titre trop proche d’une coupe</translation>
    </message>
    <message id="notification.loopInSet ">
        <source>notification.loopInSet </source>
        <translation>Début de boucle à %@</translation>
    </message>
    <message id="notification.loopOutSet ">
        <source>notification.loopOutSet </source>
        <translation>Fin de boucle à %@</translation>
    </message>
    <message id="notification.loopDefined">
        <source>notification.loopDefined</source>
        <translation>Boucle définie</translation>
    </message>
    <message id="undo.loopIn">
        <source>undo.loopIn</source>
        <translation>Début de boucle</translation>
    </message>
    <message id="undo.loopOut">
        <source>undo.loopOut</source>
        <translation>Fin de boucle</translation>
    </message>
    <message id="undo.loopFromSelection">
        <source>undo.loopFromSelection</source>
        <translation>Boucle sur la sélection</translation>
    </message>
    <message id="undo.toggleLoop">
        <source>undo.toggleLoop</source>
        <translation>Activer ou désactiver la boucle</translation>
    </message>
    <message id="undo.clearLoop">
        <source>undo.clearLoop</source>
        <translation>Supprimer la boucle</translation>
    </message>
    <message id="undo.addCut">
        <source>undo.addCut</source>
        <translation>Ajouter une coupe</translation>
    </message>
    <message id="undo.removeCut">
        <source>undo.removeCut</source>
        <translation>Supprimer la coupe</translation>
    </message>
    <message id="undo.clearCuts">
        <source>undo.clearCuts</source>
        <translation>Supprimer toutes les coupes</translation>
    </message>
    <message id="notification.cutAlreadyExists">
        <source>notification.cutAlreadyExists</source>
        <translation>Une coupe existe déjà ici</translation>
    </message>
    <message id="notification.cutRemoved ">
        <source>notification.cutRemoved </source>
        <translation>Coupe supprimée à %@</translation>
    </message>
    <message id="notification.noCutNearCursor">
        <source>notification.noCutNearCursor</source>
        <translation>Aucune coupe près de la tête de lecture</translation>
    </message>
    <message id="alert.clearCutsTitle">
        <source>alert.clearCutsTitle</source>
        <translation>Supprimer toutes les coupes ?</translation>
    </message>
    <message id="alert.clearCutsMessage ">
        <source>alert.clearCutsMessage </source>
        <translation>Les %lld points de coupe seront supprimés.</translation>
    </message>
    <message id="alert.clearCutsConfirm">
        <source>alert.clearCutsConfirm</source>
        <translation>Tout supprimer</translation>
    </message>
    <message id="undo.mergeSubtitles">
        <source>undo.mergeSubtitles</source>
        <translation>Fusionner les sous-titres</translation>
    </message>
    <message id="undo.italic">
        <source>undo.italic</source>
        <translation>Italique</translation>
    </message>
    <message id="undo.dialogue">
        <source>undo.dialogue</source>
        <translation>Dialogue</translation>
    </message>
    <message id="error.fileTooLargeDetail">
        <source>error.fileTooLargeDetail</source>
        <translation>Ce fichier dépasse 50 Mo : il n’a pas été importé.</translation>
    </message>
    <message id="error.importSubtitles">
        <source>error.importSubtitles</source>
        <translation>Import impossible</translation>
    </message>
    <message id="error.notUTF8Text">
        <source>error.notUTF8Text</source>
        <translation>Ce fichier n’est pas un texte UTF-8.</translation>
    </message>
    <message id="error.importTooComplex">
        <source>error.importTooComplex</source>
        <translation>Ce fichier est trop volumineux ou trop complexe pour être lu avec la mémoire disponible : il n’a pas été importé et le projet est inchangé.</translation>
    </message>
    <message id="error.fixSubtitles">
        <source>error.fixSubtitles</source>
        <translation>Correction impossible</translation>
    </message>
    <message id="error.fixTooComplex">
        <source>error.fixTooComplex</source>
        <translation>Ces sous-titres sont trop longs ou trop complexes pour être corrigés avec la mémoire disponible. Le projet est inchangé.</translation>
    </message>
    <message id="undo.beforeImport ">
        <source>undo.beforeImport </source>
        <translation>Avant l’import %@</translation>
    </message>
    <message id="undo.importSubtitles">
        <source>undo.importSubtitles</source>
        <translation>Importer des sous-titres</translation>
    </message>
    <message id="error.noSubtitlesFound">
        <source>error.noSubtitlesFound</source>
        <translation>Aucun sous-titre trouvé</translation>
    </message>
    <message id="error.noSubtitlesFoundDetail ">
        <source>error.noSubtitlesFoundDetail </source>
        <translation>Le fichier %@ ne contient aucun sous-titre lisible.</translation>
    </message>
    <message id="notification.subtitlesImported ">
        <source>notification.subtitlesImported </source>
        <translation>Sous-titres importés : %@</translation>
    </message>
    <message id="panel.supportedFormats">
        <source>panel.supportedFormats</source>
        <translation>Formats acceptés : SRT, WebVTT, TTML, DCP, EBU-STL</translation>
    </message>
    <message id="notification.srtExported">
        <source>notification.srtExported</source>
        <translation>SRT exporté</translation>
    </message>
    <message id="notification.webvttExported">
        <source>notification.webvttExported</source>
        <translation>WebVTT exporté</translation>
    </message>
    <message id="notification.ttmlExported">
        <source>notification.ttmlExported</source>
        <translation>TTML exporté</translation>
    </message>
    <message id="notification.ebustlExported">
        <source>notification.ebustlExported</source>
        <translation>EBU-STL exporté</translation>
    </message>
    <message id="notification.edlExported ">
        <source>notification.edlExported </source>
        <translation>EDL exportée (%lld coupes)</translation>
    </message>
    <message id="error.exportSRT">
        <source>error.exportSRT</source>
        <translation>Échec de l’export SRT</translation>
    </message>
    <message id="error.exportWebVTT">
        <source>error.exportWebVTT</source>
        <translation>Échec de l’export WebVTT</translation>
    </message>
    <message id="error.exportTTML">
        <source>error.exportTTML</source>
        <translation>Échec de l’export TTML</translation>
    </message>
    <message id="error.exportEBUSTL">
        <source>error.exportEBUSTL</source>
        <translation>Échec de l’export EBU-STL</translation>
    </message>
    <message id="error.exportEDL">
        <source>error.exportEDL</source>
        <translation>Échec de l’export EDL</translation>
    </message>
    <message id="action.generateQCReport">
        <source>action.generateQCReport</source>
        <translation>Rapport QC</translation>
    </message>
    <message id="error.edlReadFailed">
        <source>error.edlReadFailed</source>
        <translation>Lecture de l’EDL impossible</translation>
    </message>
    <message id="error.noCutsInEDL">
        <source>error.noCutsInEDL</source>
        <translation>Aucune coupe dans cette EDL</translation>
    </message>
    <message id="notification.cutsImported ">
        <source>notification.cutsImported </source>
        <translation>%lld coupes importées</translation>
    </message>
    <message id="undo.importEDL">
        <source>undo.importEDL</source>
        <translation>Importer une EDL</translation>
    </message>
    <message id="undo.detectCuts">
        <source>undo.detectCuts</source>
        <translation>Détecter les coupes</translation>
    </message>
    <message id="filter.video">
        <source>filter.video</source>
        <translation>Vidéos</translation>
    </message>
    <message id="filter.audio">
        <source>filter.audio</source>
        <translation>Fichiers audio</translation>
    </message>
    <message id="panel.chooseVideoOrAudio">
        <source>panel.chooseVideoOrAudio</source>
        <translation>Choisissez une vidéo ou un fichier audio</translation>
    </message>
    <message id="panel.importExternalAudio">
        <source>panel.importExternalAudio</source>
        <translation>Choisissez des fichiers audio à ajouter au projet</translation>
    </message>
    <message id="notification.audioLoaded ">
        <source>notification.audioLoaded </source>
        <translation>Audio chargé : %@</translation>
    </message>
    <message id="notification.audioSourcesImported ">
        <source>notification.audioSourcesImported </source>
        <translation>%lld sources audio importées</translation>
    </message>
    <message id="error.audioNotFound ">
        <source>error.audioNotFound </source>
        <translation>Fichier audio introuvable : %@</translation>
    </message>
    <message id="error.dropFailed">
        <source>error.dropFailed</source>
        <translation>Dépôt impossible</translation>
    </message>
    <message id="error.dropCopyFailed ">
        <source>error.dropCopyFailed </source>
        <translation>Le média déposé n'a pas pu être copié : %@</translation>
    </message>
    <message id="error.dropNotLocalFile">
        <source>error.dropNotLocalFile</source>
        <translation>Seuls les fichiers de cet ordinateur peuvent être déposés.</translation>
    </message>
    <message id="notification.dcpExported ">
        <source>notification.dcpExported </source>
        <translation>DCP Interop exporté%@</translation>
    </message>
    <message id="error.aiReview">
        <source>error.aiReview</source>
        <translation>La révision IA a échoué</translation>
    </message>
    <message id="notification.aiReviewError ">
        <source>notification.aiReviewError </source>
        <translation>Échec de la nouvelle révision IA : %@</translation>
    </message>
    <message id="settings.open">
        <source>settings.open</source>
        <translation>Ouvrir les réglages</translation>
    </message>
    <message id="label.movieTitle">
        <source>label.movieTitle</source>
        <translation>Titre du film</translation>
    </message>
    <message id="label.language">
        <source>label.language</source>
        <translation>Langue</translation>
    </message>
    <message id="label.dcpFormat">
        <source>label.dcpFormat</source>
        <translation>Format</translation>
    </message>
    <message id="label.fontSize">
        <source>label.fontSize</source>
        <translation>Taille de police</translation>
    </message>
    <message id="label.bottomMargin">
        <source>label.bottomMargin</source>
        <translation>Marge basse</translation>
    </message>
    <message id="label.lineSpacing">
        <source>label.lineSpacing</source>
        <translation>Interligne</translation>
    </message>
    <message id="label.fontFile">
        <source>label.fontFile</source>
        <translation>Police</translation>
    </message>
    <message id="label.destination">
        <source>label.destination</source>
        <translation>Dossier d’export</translation>
    </message>
    <message id="button.browse">
        <source>button.browse</source>
        <translation>Parcourir…</translation>
    </message>
    <message id="button.exportHere">
        <source>button.exportHere</source>
        <translation>Exporter ici</translation>
    </message>
    <message id="panel.dcpExportDestination">
        <source>panel.dcpExportDestination</source>
        <translation>Exportation DCP Interop</translation>
    </message>
    <message id="panel.chooseFontFile">
        <source>panel.chooseFontFile</source>
        <translation>Choisissez un fichier de police (TTF ou OTF)</translation>
    </message>
    <message id="placeholder.movieTitle">
        <source>placeholder.movieTitle</source>
        <translation>Titre du film</translation>
    </message>
    <message id="placeholder.defaultFont">
        <source>placeholder.defaultFont</source>
        <translation>Police par défaut</translation>
    </message>
    <message id="hint.fontSizeRange">
        <source>hint.fontSizeRange</source>
        <translation>en points, 42 par défaut</translation>
    </message>
    <message id="hint.bottomMarginDefault">
        <source>hint.bottomMarginDefault</source>
        <translation>% de la hauteur, 8 par défaut</translation>
    </message>
    <message id="hint.lineSpacingDefault">
        <source>hint.lineSpacingDefault</source>
        <translation>%, 100 par défaut</translation>
    </message>
    <message id="drop.hint">
        <source>drop.hint</source>
        <translation>Déposez une vidéo ou un fichier audio ici</translation>
    </message>
    <message id="drop.release">
        <source>drop.release</source>
        <translation>Relâchez pour ouvrir</translation>
    </message>
    <message id="MP4, MOV, WAV, MP3…">
        <source>MP4, MOV, WAV, MP3…</source>
        <translation>MP4, MOV, WAV, MP3…</translation>
    </message>
    <message id="label.untitled">
        <source>label.untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message id="notification.cutAdded ">
        <source>notification.cutAdded </source>
        <translation>Coupe ajoutée à %@</translation>
    </message>
    <message id="undo.splitSubtitle">
        <source>undo.splitSubtitle</source>
        <translation>Scinder le sous-titre</translation>
    </message>
    <message id="undo.setSpeaker">
        <source>undo.setSpeaker</source>
        <translation>Définir le locuteur</translation>
    </message>
    <message id="undo.setColor">
        <source>undo.setColor</source>
        <translation>Définir la couleur</translation>
    </message>
    <message id="undo.toggleCutSafety">
        <source>undo.toggleCutSafety</source>
        <translation>Sécurité des plans</translation>
    </message>
    <message id="undo.editLoop">
        <source>undo.editLoop</source>
        <translation>Modifier la boucle</translation>
    </message>
    <message id="undo.drawLoop">
        <source>undo.drawLoop</source>
        <translation>Tracer la boucle</translation>
    </message>
    <message id="notification.cutSafetyUnavailable">
        <source>notification.cutSafetyUnavailable</source>
        <translation>Sécurité des plans indisponible : la tolérance doit rester au moins deux images sous la distance de sécurité</translation>
    </message>
    <message id="notification.cutSafetyOn %lld">
        <source>notification.cutSafetyOn %lld</source>
        <translation>Sécurité des plans activée (%lld images)</translation>
    </message>
    <message id="notification.cutSafetyOff">
        <source>notification.cutSafetyOff</source>
        <translation>Sécurité des plans désactivée</translation>
    </message>
    <message id="undo.deleteSubtitle">
        <source>undo.deleteSubtitle</source>
        <translation>Supprimer le sous-titre</translation>
    </message>
    <message id="undo.insertSubtitle">
        <source>undo.insertSubtitle</source>
        <translation>Insérer un sous-titre</translation>
    </message>
    <message id="undo.dismissWarning">
        <source>undo.dismissWarning</source>
        <translation>Ignorer l’avertissement</translation>
    </message>
    <message id="notification.pasteTooLarge %lld">
        <source>notification.pasteTooLarge %lld</source>
        <translation>Le collage rendrait le projet plus grand que ce qu’un fichier de projet peut contenir (%lld sous-titres au plus) : rien n’a été collé.</translation>
    </message>
    <message id="undo.applySuggestion">
        <source>undo.applySuggestion</source>
        <translation>Appliquer la suggestion</translation>
    </message>
    <message id="qc.generating">
        <source>qc.generating</source>
        <translation>Génération du rapport QC…</translation>
    </message>
    <message id="export.resolution">
        <source>export.resolution</source>
        <translation>Résolution :</translation>
    </message>
    <message id="export.tiffSeparate">
        <source>export.tiffSeparate</source>
        <translation>Un fichier par sous-titre (sans regroupement)</translation>
    </message>
    <message id="export.chooseFolderPrompt">
        <source>export.chooseFolderPrompt</source>
        <translation>Exporter ici</translation>
    </message>
    <message id="notification.tiffExported">
        <source>notification.tiffExported</source>
        <translation>Overlays TIFF exportés</translation>
    </message>
    <message id="notification.proResExported">
        <source>notification.proResExported</source>
        <translation>Film d’overlay exporté</translation>
    </message>
    <message id="notification.videoExported">
        <source>notification.videoExported</source>
        <translation>Vidéo exportée</translation>
    </message>
    <message id="notification.videoExportedLoop">
        <source>notification.videoExportedLoop</source>
        <translation>Boucle exportée</translation>
    </message>
    <message id="notification.ebustlCharactersReplaced %lld">
        <source>notification.ebustlCharactersReplaced %lld</source>
        <translation>Caractères absents de la table EBU remplacés par « ? » : %lld</translation>
    </message>
    <message id="notification.xmlCharactersLeftOut %lld">
        <source>notification.xmlCharactersLeftOut %lld</source>
        <translation>Caractères que XML ne peut contenir (caractères de contrôle), omis : %lld</translation>
    </message>
    <message id="notification.webvttCharactersLeftOut %lld">
        <source>notification.webvttCharactersLeftOut %lld</source>
        <translation>Caractères que WebVTT ne peut contenir (NUL), omis : %lld</translation>
    </message>
    <message id="notification.importRestLeftOut">
        <source>notification.importRestLeftOut</source>
        <translation>Une partie du document a été omise : ses sous-titres contiendraient bien plus de texte que le document lui-même.</translation>
    </message>
    <message id="notification.ebustlSubtitlesCut %lld">
        <source>notification.ebustlSubtitlesCut %lld</source>
        <translation>Sous-titres coupés à 112 octets : %lld</translation>
    </message>
    <message id="ai.progress.fix">
        <source>ai.progress.fix</source>
        <translation>Réécriture du sous-titre dans les normes…</translation>
    </message>
    <message id="ai.progress.condense">
        <source>ai.progress.condense</source>
        <translation>Condensation du sous-titre…</translation>
    </message>
    <message id="ai.progress.rebalance">
        <source>ai.progress.rebalance</source>
        <translation>Rééquilibrage des sous-titres…</translation>
    </message>
    <message id="ai.progress.antiPyramidal">
        <source>ai.progress.antiPyramidal</source>
        <translation>Correction de la coupe…</translation>
    </message>
    <message id="ai.progress.spellCheck">
        <source>ai.progress.spellCheck</source>
        <translation>Vérification de l’orthographe et de la grammaire…</translation>
    </message>
    <message id="ai.progress.translate">
        <source>ai.progress.translate</source>
        <translation>Traduction en cours…</translation>
    </message>
    <message id="ai.progress.translateBatch %lld %lld">
        <source>ai.progress.translateBatch %lld %lld</source>
        <translation>Traduction : groupe %lld sur %lld terminé</translation>
    </message>
    <message id="ai.result.noFixNeeded">
        <source>ai.result.noFixNeeded</source>
        <translation>L’IA n’a rien trouvé à corriger</translation>
    </message>
    <message id="ai.result.cannotCondense">
        <source>ai.result.cannotCondense</source>
        <translation>L’IA n’a pas pu raccourcir ce sous-titre</translation>
    </message>
    <message id="ai.result.noChanges">
        <source>ai.result.noChanges</source>
        <translation>L’IA ne propose aucune modification</translation>
    </message>
    <message id="ai.result.alreadyPyramidal">
        <source>ai.result.alreadyPyramidal</source>
        <translation>La coupe est déjà pyramidale</translation>
    </message>
    <message id="ai.result.noSpellingErrors">
        <source>ai.result.noSpellingErrors</source>
        <translation>Aucune faute d’orthographe ou de grammaire trouvée</translation>
    </message>
    <message id="ai.result.noTranslation">
        <source>ai.result.noTranslation</source>
        <translation>L’IA n’a renvoyé aucune traduction</translation>
    </message>
    <message id="ai.translateTitle">
        <source>ai.translateTitle</source>
        <translation>Traduction IA</translation>
    </message>
    <message id="error.ai">
        <source>error.ai</source>
        <translation>La réécriture IA a échoué</translation>
    </message>
    <message id="error.reformulation">
        <source>error.reformulation</source>
        <translation>La reformulation a échoué</translation>
    </message>
    <message id="error.aiGroup %lld">
        <source>error.aiGroup %lld</source>
        <translation>Le groupe %lld n’a pas pu être traduit</translation>
    </message>
    <message id="common.settings">
        <source>common.settings</source>
        <translation>Réglages</translation>
    </message>
    <message id="undo.aiRewrite">
        <source>undo.aiRewrite</source>
        <translation>Réécriture IA</translation>
    </message>
    <message id="notification.rebalanceComplete">
        <source>notification.rebalanceComplete</source>
        <translation>Toutes les propositions ont été examinées</translation>
    </message>
    <message id="label.exportFile">
        <source>label.exportFile</source>
        <translation>Fichier d’export</translation>
    </message>
    <message id="error.importTooLargeForProject">
        <source>error.importTooLargeForProject</source>
        <translation>Ces sous-titres dépassent ce qu’un fichier de projet peut contenir.</translation>
    </message>
    <message id="chooser.importSubtitles">
        <source>chooser.importSubtitles</source>
        <translation>Importer des sous-titres</translation>
    </message>
    <message id="chooser.exportSubtitles ">
        <source>chooser.exportSubtitles </source>
        <translation>Exporter les sous-titres en %@</translation>
    </message>
    <message id="chooser.exportEDL">
        <source>chooser.exportEDL</source>
        <translation>Exporter les changements de plan (EDL)</translation>
    </message>
    <message id="chooser.importEDL">
        <source>chooser.importEDL</source>
        <translation>Importer des changements de plan (EDL)</translation>
    </message>
    <message id="chooser.openVideo">
        <source>chooser.openVideo</source>
        <translation>Ouvrir une vidéo</translation>
    </message>
    <message id="chooser.exportBurnedIn">
        <source>chooser.exportBurnedIn</source>
        <translation>Enregistrer la vidéo avec les sous-titres incrustés</translation>
    </message>
    <message id="chooser.exportOverlayMovie">
        <source>chooser.exportOverlayMovie</source>
        <translation>Enregistrer la vidéo du calque transparent</translation>
    </message>
    <message id="chooser.overlayPicturesFolder">
        <source>chooser.overlayPicturesFolder</source>
        <translation>Choisissez le dossier de la séquence TIFF</translation>
    </message>
    <message id="chooser.saveQCReport">
        <source>chooser.saveQCReport</source>
        <translation>Enregistrer le rapport QC</translation>
    </message>
    <message id="chooser.dcpFolder">
        <source>chooser.dcpFolder</source>
        <translation>Choisissez le dossier du DCP</translation>
    </message>
    <message id="export.overlayPicturesTitle">
        <source>export.overlayPicturesTitle</source>
        <translation>Exporter les calques transparents en séquence TIFF</translation>
    </message>
    <message id="export.overlayMovieTitle">
        <source>export.overlayMovieTitle</source>
        <translation>Exporter le calque transparent en vidéo</translation>
    </message>
    <message id="desktop.noFileManager">
        <source>desktop.noFileManager</source>
        <translation>Aucun gestionnaire de fichiers n’a répondu</translation>
    </message>
    <message id="desktop.folderIs ">
        <source>desktop.folderIs </source>
        <translation>Le dossier se trouve ici : %@</translation>
    </message>
</context>
</TS>
