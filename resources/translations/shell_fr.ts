<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="settings.ai">
        <source>settings.ai</source>
        <translation>IA</translation>
    </message>
    <message id="settings.appearance">
        <source>settings.appearance</source>
        <translation>Apparence</translation>
    </message>
    <message id="settings.general">
        <source>settings.general</source>
        <translation>Général</translation>
    </message>
    <message id="settings.shortcuts">
        <source>settings.shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message id="settings.validation">
        <source>settings.validation</source>
        <translation>Validation</translation>
    </message>
    <message id="about.credits">
        <source>about.credits</source>
        <translation>Création et contrôle qualité de sous-titres.</translation>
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
    <message id="menu.checkForUpdates">
        <source>menu.checkForUpdates</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message id="menu.clearAllCuts">
        <source>menu.clearAllCuts</source>
        <translation>Supprimer tous les changements de plan</translation>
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
        <translation>Le flux des versions est injoignable : %@</translation>
    </message>
    <message id="updates.upToDateMessage ">
        <source>updates.upToDateMessage </source>
        <translation>La version %@ est la plus récente.</translation>
    </message>
    <message id="updates.upToDateTitle">
        <source>updates.upToDateTitle</source>
        <translation>Shotmark est à jour</translation>
    </message>
    <message id="menu.file">
        <source>menu.file</source>
        <translation>Fichier</translation>
    </message>
    <message id="menu.edit">
        <source>menu.edit</source>
        <translation>Édition</translation>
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
        <translation>Enregistrer les modifications de « %@ » ?</translation>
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
        <translation>Impossible d'ouvrir « %@ »</translation>
    </message>
    <message id="error.saveProjectFailed">
        <source>error.saveProjectFailed</source>
        <translation>Le projet n'a pas pu être enregistré</translation>
    </message>
    <message id="error.projectAlreadyOpen">
        <source>error.projectAlreadyOpen</source>
        <translation>Ce projet est déjà ouvert dans une autre fenêtre.</translation>
    </message>
    <message id="document.unsavedChanges">
        <source>document.unsavedChanges</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message id="error.openProjectTitle">
        <source>error.openProjectTitle</source>
        <translation>Ouverture du projet impossible</translation>
    </message>
    <message id="document.fileChangedOnDisk">
        <source>document.fileChangedOnDisk</source>
        <translation>Le fichier du projet a été modifié par un autre programme</translation>
    </message>
    <message id="document.fileChangedOnDiskDetail ">
        <source>document.fileChangedOnDiskDetail </source>
        <translation>« %@ » sur le disque n’est plus la version que cette fenêtre a ouverte ou enregistrée en dernier : un autre programme l’a remplacé, modifié ou supprimé. Enregistrez la version de cette fenêtre sous un autre nom, écrasez avec elle le fichier sur le disque, ou annulez pour les laisser tels quels.</translation>
    </message>
    <message id="document.saveAsInstead">
        <source>document.saveAsInstead</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message id="document.overwrite">
        <source>document.overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message id="document.autosaveLeftFile">
        <source>document.autosaveLeftFile</source>
        <translation>L’enregistrement automatique n’a pas touché au fichier du projet</translation>
    </message>
    <message id="document.autosaveLeftFileDetail ">
        <source>document.autosaveLeftFileDetail </source>
        <translation>Un autre programme a modifié « %@ » sur le disque. Votre travail reste dans cette fenêtre, non enregistré ; enregistrez-le pour choisir ce que devient ce fichier.</translation>
    </message>
</context>
</TS>
