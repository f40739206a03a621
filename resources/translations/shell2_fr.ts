<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="about.credits">
        <source>about.credits</source>
        <translation>Création et contrôle qualité de sous-titres.</translation>
    </message>
    <message id="category.edit">
        <source>category.edit</source>
        <translation>Édition</translation>
    </message>
    <message id="category.file">
        <source>category.file</source>
        <translation>Fichier</translation>
    </message>
    <message id="category.navigation">
        <source>category.navigation</source>
        <translation>Navigation</translation>
    </message>
    <message id="category.sme">
        <source>category.sme</source>
        <translation>Sous-titres SME</translation>
    </message>
    <message id="category.timeline">
        <source>category.timeline</source>
        <translation>Timeline</translation>
    </message>
    <message id="category.transport">
        <source>category.transport</source>
        <translation>Lecture</translation>
    </message>
    <message id="category.view">
        <source>category.view</source>
        <translation>Présentation</translation>
    </message>
    <message id="kb.edit.addSubtitle">
        <source>kb.edit.addSubtitle</source>
        <translation>Ajouter un sous-titre</translation>
    </message>
    <message id="kb.edit.fixCPS">
        <source>kb.edit.fixCPS</source>
        <translation>Corriger la vitesse de lecture</translation>
    </message>
    <message id="kb.edit.merge">
        <source>kb.edit.merge</source>
        <translation>Fusionner les sous-titres</translation>
    </message>
    <message id="kb.edit.offset">
        <source>kb.edit.offset</source>
        <translation>Décalage temporel</translation>
    </message>
    <message id="kb.file.exportSRT">
        <source>kb.file.exportSRT</source>
        <translation>Exporter en SRT</translation>
    </message>
    <message id="kb.file.openVideo">
        <source>kb.file.openVideo</source>
        <translation>Ouvrir une vidéo</translation>
    </message>
    <message id="kb.nav.nextCutPoint">
        <source>kb.nav.nextCutPoint</source>
        <translation>Changement de plan suivant</translation>
    </message>
    <message id="kb.nav.nextCutSafety">
        <source>kb.nav.nextCutSafety</source>
        <translation>Problème de plan suivant</translation>
    </message>
    <message id="kb.nav.nextFrame">
        <source>kb.nav.nextFrame</source>
        <translation>Image suivante</translation>
    </message>
    <message id="kb.nav.nextIssue">
        <source>kb.nav.nextIssue</source>
        <translation>Problème suivant</translation>
    </message>
    <message id="kb.nav.nextSubtitle">
        <source>kb.nav.nextSubtitle</source>
        <translation>Sous-titre suivant</translation>
    </message>
    <message id="kb.nav.prevCutPoint">
        <source>kb.nav.prevCutPoint</source>
        <translation>Changement de plan précédent</translation>
    </message>
    <message id="kb.nav.prevCutSafety">
        <source>kb.nav.prevCutSafety</source>
        <translation>Problème de plan précédent</translation>
    </message>
    <message id="kb.nav.prevFrame">
        <source>kb.nav.prevFrame</source>
        <translation>Image précédente</translation>
    </message>
    <message id="kb.nav.prevIssue">
        <source>kb.nav.prevIssue</source>
        <translation>Problème précédent</translation>
    </message>
    <message id="kb.nav.prevSubtitle">
        <source>kb.nav.prevSubtitle</source>
        <translation>Sous-titre précédent</translation>
    </message>
    <message id="kb.nav.setIn">
        <source>kb.nav.setIn</source>
        <translation>Placer l’entrée</translation>
    </message>
    <message id="kb.nav.setOut">
        <source>kb.nav.setOut</source>
        <translation>Placer la sortie</translation>
    </message>
    <message id="kb.nav.stepBack">
        <source>kb.nav.stepBack</source>
        <translation>Reculer d’une seconde</translation>
    </message>
    <message id="kb.nav.stepForward">
        <source>kb.nav.stepForward</source>
        <translation>Avancer d’une seconde</translation>
    </message>
    <message id="kb.sme.alignCenter">
        <source>kb.sme.alignCenter</source>
        <translation>Centrer</translation>
    </message>
    <message id="kb.sme.alignLeft">
        <source>kb.sme.alignLeft</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message id="kb.sme.alignRight">
        <source>kb.sme.alignRight</source>
        <translation>Aligner à droite</translation>
    </message>
    <message id="kb.sme.cycleKind">
        <source>kb.sme.cycleKind</source>
        <translation>Changer le type de sous-titre</translation>
    </message>
    <message id="kb.sme.vPositionDown">
        <source>kb.sme.vPositionDown</source>
        <translation>Descendre d’une ligne</translation>
    </message>
    <message id="kb.sme.vPositionUp">
        <source>kb.sme.vPositionUp</source>
        <translation>Monter d’une ligne</translation>
    </message>
    <message id="kb.timeline.addCut">
        <source>kb.timeline.addCut</source>
        <translation>Ajouter un changement de plan</translation>
    </message>
    <message id="kb.timeline.ataaLock">
        <source>kb.timeline.ataaLock</source>
        <translation>Contrôle des normes</translation>
    </message>
    <message id="kb.timeline.cascade">
        <source>kb.timeline.cascade</source>
        <translation>Cascade</translation>
    </message>
    <message id="kb.timeline.nudgeBackFrame">
        <source>kb.timeline.nudgeBackFrame</source>
        <translation>Décaler d’une image en arrière</translation>
    </message>
    <message id="kb.timeline.nudgeBackSec">
        <source>kb.timeline.nudgeBackSec</source>
        <translation>Décaler d’une seconde en arrière</translation>
    </message>
    <message id="kb.timeline.nudgeForwardFrame">
        <source>kb.timeline.nudgeForwardFrame</source>
        <translation>Décaler d’une image en avant</translation>
    </message>
    <message id="kb.timeline.nudgeForwardSec">
        <source>kb.timeline.nudgeForwardSec</source>
        <translation>Décaler d’une seconde en avant</translation>
    </message>
    <message id="kb.timeline.removeCut">
        <source>kb.timeline.removeCut</source>
        <translation>Supprimer le changement de plan</translation>
    </message>
    <message id="kb.timeline.snapCuts">
        <source>kb.timeline.snapCuts</source>
        <translation>Aimanter aux changements de plan</translation>
    </message>
    <message id="kb.timeline.zoomIn">
        <source>kb.timeline.zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message id="kb.timeline.zoomOut">
        <source>kb.timeline.zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message id="kb.transport.clearSelection">
        <source>kb.transport.clearSelection</source>
        <translation>Désélectionner</translation>
    </message>
    <message id="kb.transport.loop">
        <source>kb.transport.loop</source>
        <translation>Boucle</translation>
    </message>
    <message id="kb.transport.pause">
        <source>kb.transport.pause</source>
        <translation>Pause</translation>
    </message>
    <message id="kb.transport.playPause">
        <source>kb.transport.playPause</source>
        <translation>Lecture / Pause</translation>
    </message>
    <message id="kb.transport.returnToPlayhead">
        <source>kb.transport.returnToPlayhead</source>
        <translation>Revenir au début de la lecture</translation>
    </message>
    <message id="kb.transport.rewind">
        <source>kb.transport.rewind</source>
        <translation>Reculer de 5 s</translation>
    </message>
    <message id="kb.transport.seekOnSelect">
        <source>kb.transport.seekOnSelect</source>
        <translation>Aller au sous-titre sélectionné</translation>
    </message>
    <message id="kb.transport.setLoopIn">
        <source>kb.transport.setLoopIn</source>
        <translation>Entrée de boucle</translation>
    </message>
    <message id="kb.transport.setLoopOut">
        <source>kb.transport.setLoopOut</source>
        <translation>Sortie de boucle</translation>
    </message>
    <message id="kb.view.autoFollow">
        <source>kb.view.autoFollow</source>
        <translation>Défilement automatique</translation>
    </message>
    <message id="kb.view.editMode">
        <source>kb.view.editMode</source>
        <translation>Mode édition</translation>
    </message>
    <message id="kb.view.minimap">
        <source>kb.view.minimap</source>
        <translation>Minicarte</translation>
    </message>
    <message id="kb.view.sectionBar">
        <source>kb.view.sectionBar</source>
        <translation>Barre des sections</translation>
    </message>
    <message id="menu.about">
        <source>menu.about</source>
        <translation>À propos de Shotmark</translation>
    </message>
    <message id="menu.addCut">
        <source>menu.addCut</source>
        <translation>Ajouter un changement de plan à la tête de lecture</translation>
    </message>
    <message id="menu.addSubtitle">
        <source>menu.addSubtitle</source>
        <translation>Ajouter un sous-titre</translation>
    </message>
    <message id="menu.aiReview">
        <source>menu.aiReview</source>
        <translation>Relecture par IA</translation>
    </message>
    <message id="menu.aiTranslate">
        <source>menu.aiTranslate</source>
        <translation>Traduction par IA…</translation>
    </message>
    <message id="menu.checkForUpdates">
        <source>menu.checkForUpdates</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message id="menu.clearAllCuts">
        <source>menu.clearAllCuts</source>
        <translation>Supprimer tous les changements de plan</translation>
    </message>
    <message id="menu.copy">
        <source>menu.copy</source>
        <translation>Copier</translation>
    </message>
    <message id="menu.copyText">
        <source>menu.copyText</source>
        <translation>Copier le texte des sous-titres</translation>
    </message>
    <message id="menu.cut">
        <source>menu.cut</source>
        <translation>Couper</translation>
    </message>
    <message id="menu.delete">
        <source>menu.delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="menu.detachedVideo">
        <source>menu.detachedVideo</source>
        <translation>Vidéo dans une fenêtre séparée</translation>
    </message>
    <message id="menu.detectCuts">
        <source>menu.detectCuts</source>
        <translation>Détecter les changements de plan</translation>
    </message>
    <message id="menu.duplicateSubtitle">
        <source>menu.duplicateSubtitle</source>
        <translation>Dupliquer le sous-titre</translation>
    </message>
    <message id="menu.editMode">
        <source>menu.editMode</source>
        <translation>Mode édition</translation>
    </message>
    <message id="menu.export">
        <source>menu.export</source>
        <translation>Exporter</translation>
    </message>
    <message id="menu.exportBurnedIn">
        <source>menu.exportBurnedIn</source>
        <translation>Vidéo avec sous-titres incrustés…</translation>
    </message>
    <message id="menu.exportDCP">
        <source>menu.exportDCP</source>
        <translation>DCP Interop…</translation>
    </message>
    <message id="menu.exportEBUSTL">
        <source>menu.exportEBUSTL</source>
        <translation>EBU-STL…</translation>
    </message>
    <message id="menu.exportEDL">
        <source>menu.exportEDL</source>
        <translation>Exporter les changements de plan (EDL)…</translation>
    </message>
    <message id="menu.exportOverlays">
        <source>menu.exportOverlays</source>
        <translation>Calques transparents</translation>
    </message>
    <message id="menu.exportProResOverlay">
        <source>menu.exportProResOverlay</source>
        <translation>ProRes 4444…</translation>
    </message>
    <message id="menu.exportSRT">
        <source>menu.exportSRT</source>
        <translation>SRT…</translation>
    </message>
    <message id="menu.exportTIFFOverlay">
        <source>menu.exportTIFFOverlay</source>
        <translation>Séquence TIFF…</translation>
    </message>
    <message id="menu.exportTTML">
        <source>menu.exportTTML</source>
        <translation>TTML…</translation>
    </message>
    <message id="menu.exportWebVTT">
        <source>menu.exportWebVTT</source>
        <translation>WebVTT…</translation>
    </message>
    <message id="menu.find">
        <source>menu.find</source>
        <translation>Rechercher…</translation>
    </message>
    <message id="menu.findAndReplace">
        <source>menu.findAndReplace</source>
        <translation>Rechercher et remplacer…</translation>
    </message>
    <message id="menu.findNext">
        <source>menu.findNext</source>
        <translation>Occurrence suivante</translation>
    </message>
    <message id="menu.findPrevious">
        <source>menu.findPrevious</source>
        <translation>Occurrence précédente</translation>
    </message>
    <message id="menu.fixAllTimings">
        <source>menu.fixAllTimings</source>
        <translation>Corriger tous les timings</translation>
    </message>
    <message id="menu.fixTiming">
        <source>menu.fixTiming</source>
        <translation>Corriger le timing</translation>
    </message>
    <message id="menu.freeBurnMode">
        <source>menu.freeBurnMode</source>
        <translation>Mode incrustation libre</translation>
    </message>
    <message id="menu.generateQC">
        <source>menu.generateQC</source>
        <translation>Rapport de contrôle qualité…</translation>
    </message>
    <message id="menu.hideVideo">
        <source>menu.hideVideo</source>
        <translation>Masquer la vidéo</translation>
    </message>
    <message id="menu.importAudio">
        <source>menu.importAudio</source>
        <translation>Importer un son…</translation>
    </message>
    <message id="menu.importEDL">
        <source>menu.importEDL</source>
        <translation>Importer les changements de plan (EDL)…</translation>
    </message>
    <message id="menu.importSubtitles">
        <source>menu.importSubtitles</source>
        <translation>Importer des sous-titres…</translation>
    </message>
    <message id="menu.keyboardShortcuts">
        <source>menu.keyboardShortcuts</source>
        <translation>Raccourcis clavier…</translation>
    </message>
    <message id="menu.mergeSubtitles">
        <source>menu.mergeSubtitles</source>
        <translation>Fusionner les sous-titres</translation>
    </message>
    <message id="menu.nextCutIssue">
        <source>menu.nextCutIssue</source>
        <translation>Problème de plan suivant</translation>
    </message>
    <message id="menu.nextIssue">
        <source>menu.nextIssue</source>
        <translation>Problème suivant</translation>
    </message>
    <message id="menu.norms">
        <source>menu.norms</source>
        <translation>Contrôle des normes</translation>
    </message>
    <message id="menu.openVideo">
        <source>menu.openVideo</source>
        <translation>Ouvrir une vidéo…</translation>
    </message>
    <message id="menu.paste">
        <source>menu.paste</source>
        <translation>Coller</translation>
    </message>
    <message id="menu.pasteText">
        <source>menu.pasteText</source>
        <translation>Coller le texte dans le sous-titre</translation>
    </message>
    <message id="menu.prevCutIssue">
        <source>menu.prevCutIssue</source>
        <translation>Problème de plan précédent</translation>
    </message>
    <message id="menu.prevIssue">
        <source>menu.prevIssue</source>
        <translation>Problème précédent</translation>
    </message>
    <message id="menu.projectFiles">
        <source>menu.projectFiles</source>
        <translation>Fichiers du projet…</translation>
    </message>
    <message id="menu.prompter">
        <source>menu.prompter</source>
        <translation>Défilement automatique</translation>
    </message>
    <message id="menu.removeCut">
        <source>menu.removeCut</source>
        <translation>Supprimer le changement de plan à la tête de lecture</translation>
    </message>
    <message id="menu.returnToPlayhead">
        <source>menu.returnToPlayhead</source>
        <translation>Revenir au début de la lecture</translation>
    </message>
    <message id="menu.sectionBar">
        <source>menu.sectionBar</source>
        <translation>Barre des sections</translation>
    </message>
    <message id="menu.selectAll">
        <source>menu.selectAll</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message id="menu.sensitivityHigh">
        <source>menu.sensitivityHigh</source>
        <translation>Sensibilité élevée</translation>
    </message>
    <message id="menu.sensitivityLow">
        <source>menu.sensitivityLow</source>
        <translation>Sensibilité faible</translation>
    </message>
    <message id="menu.sensitivityMax">
        <source>menu.sensitivityMax</source>
        <translation>Sensibilité maximale</translation>
    </message>
    <message id="menu.sensitivityMedium">
        <source>menu.sensitivityMedium</source>
        <translation>Sensibilité moyenne</translation>
    </message>
    <message id="menu.setLoopEnd">
        <source>menu.setLoopEnd</source>
        <translation>Fin de boucle</translation>
    </message>
    <message id="menu.setLoopStart">
        <source>menu.setLoopStart</source>
        <translation>Début de boucle</translation>
    </message>
    <message id="menu.settings">
        <source>menu.settings</source>
        <translation>Réglages…</translation>
    </message>
    <message id="menu.showMinimap">
        <source>menu.showMinimap</source>
        <translation>Afficher la minicarte</translation>
    </message>
    <message id="menu.showSubtitlesOnVideo">
        <source>menu.showSubtitlesOnVideo</source>
        <translation>Sous-titres sur la vidéo</translation>
    </message>
    <message id="menu.sme">
        <source>menu.sme</source>
        <translation>Sous-titres SME</translation>
    </message>
    <message id="menu.sme.color">
        <source>menu.sme.color</source>
        <translation>Couleur</translation>
    </message>
    <message id="menu.sme.colorDefault">
        <source>menu.sme.colorDefault</source>
        <translation>Couleur par défaut</translation>
    </message>
    <message id="menu.sme.kind">
        <source>menu.sme.kind</source>
        <translation>Type</translation>
    </message>
    <message id="menu.timeShift">
        <source>menu.timeShift</source>
        <translation>Décalage temporel…</translation>
    </message>
    <message id="menu.tools">
        <source>menu.tools</source>
        <translation>Outils</translation>
    </message>
    <message id="menu.view">
        <source>menu.view</source>
        <translation>Présentation</translation>
    </message>
    <message id="notification.aiToolsDisabled">
        <source>notification.aiToolsDisabled</source>
        <translation>Outils d’IA masqués</translation>
    </message>
    <message id="notification.aiToolsEnabled">
        <source>notification.aiToolsEnabled</source>
        <translation>Outils d’IA affichés</translation>
    </message>
    <message id="notification.cascadeOff">
        <source>notification.cascadeOff</source>
        <translation>Cascade désactivée</translation>
    </message>
    <message id="notification.cascadeOn">
        <source>notification.cascadeOn</source>
        <translation>Cascade activée</translation>
    </message>
    <message id="notification.snapDisabled">
        <source>notification.snapDisabled</source>
        <translation>Aimantation désactivée</translation>
    </message>
    <message id="notification.snapEnabled ">
        <source>notification.snapEnabled </source>
        <translation>Aimantation activée : %@</translation>
    </message>
    <message id="undo.changeAlignment">
        <source>undo.changeAlignment</source>
        <translation>Changer l’alignement</translation>
    </message>
    <message id="undo.changeKind">
        <source>undo.changeKind</source>
        <translation>Changer le type</translation>
    </message>
    <message id="undo.changeVPosition">
        <source>undo.changeVPosition</source>
        <translation>Changer la position verticale</translation>
    </message>
    <message id="updates.failedTitle">
        <source>updates.failedTitle</source>
        <translation>La recherche de mises à jour a échoué</translation>
    </message>
    <message id="updates.malformed">
        <source>updates.malformed</source>
        <translation>Le flux des versions est illisible.</translation>
    </message>
    <message id="updates.newerMessage ">
        <source>updates.newerMessage </source>
        <translation>Shotmark %@ est disponible. Installez-la avec le gestionnaire de paquets du système.</translation>
    </message>
    <message id="updates.newerTitle">
        <source>updates.newerTitle</source>
        <translation>Une nouvelle version est disponible</translation>
    </message>
    <message id="updates.unreachable ">
        <source>updates.unreachable </source>
        <translation>Le flux des versions est injoignable : %@</translation>
    </message>
    <message id="updates.upToDateMessage ">
        <source>updates.upToDateMessage </source>
        <translation>La version %@ est la plus récente.</translation>
    </message>
    <message id="updates.upToDateTitle">
        <source>updates.upToDateTitle</source>
        <translation>Shotmark est à jour</translation>
    </message>
</context>
</TS>
