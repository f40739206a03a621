<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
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
    <message id="menu.aiReview">
        <source>menu.aiReview</source>
        <translation>Révision IA</translation>
    </message>
    <message id="menu.aiTranslate">
        <source>menu.aiTranslate</source>
        <translation>Traduction par IA…</translation>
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
    <message id="menu.duplicateSubtitle">
        <source>menu.duplicateSubtitle</source>
        <translation>Dupliquer le sous-titre</translation>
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
    <message id="menu.generateQC">
        <source>menu.generateQC</source>
        <translation>Rapport de contrôle qualité…</translation>
    </message>
    <message id="menu.keyboardShortcuts">
        <source>menu.keyboardShortcuts</source>
        <translation>Raccourcis clavier…</translation>
    </message>
    <message id="menu.paste">
        <source>menu.paste</source>
        <translation>Coller</translation>
    </message>
    <message id="menu.pasteText">
        <source>menu.pasteText</source>
        <translation>Coller le texte dans le sous-titre</translation>
    </message>
    <message id="menu.selectAll">
        <source>menu.selectAll</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message id="menu.settings">
        <source>menu.settings</source>
        <translation>Réglages…</translation>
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
        <translation>Magnétisme désactivé</translation>
    </message>
    <message id="notification.snapEnabled ">
        <source>notification.snapEnabled </source>
        <translation>Magnétisme activé : %@</translation>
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
    <message id="timeline.zoomIn">
        <source>timeline.zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message id="timeline.zoomOut">
        <source>timeline.zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message id="transport.seekOnSelect">
        <source>transport.seekOnSelect</source>
        <translation>Aller au sous-titre sélectionné</translation>
    </message>
    <message id="transport.rewind">
        <source>transport.rewind</source>
        <translation>Reculer de 5 s</translation>
    </message>
    <message id="transport.playPause">
        <source>transport.playPause</source>
        <translation>Lecture / pause</translation>
    </message>
</context>
</TS>
