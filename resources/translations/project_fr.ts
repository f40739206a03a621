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
</context>
</TS>
