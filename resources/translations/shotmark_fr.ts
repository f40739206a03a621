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
    <message id="error.readFailed">
        <source>error.readFailed</source>
        <translation>Le fichier n'a pas pu être lu.</translation>
    </message>
    <message id="error.writeFailed">
        <source>error.writeFailed</source>
        <translation>Le fichier n'a pas pu être écrit.</translation>
    </message>
    <message id="error.nonFiniteNumber">
        <source>error.nonFiniteNumber</source>
        <translation>Le projet contient une valeur numérique invalide ; rien n'a été écrit.</translation>
    </message>
    <message id="error.projectAlreadyOpen">
        <source>error.projectAlreadyOpen</source>
        <translation>Ce projet est déjà ouvert dans une autre fenêtre.</translation>
    </message>
</context>
</TS>
