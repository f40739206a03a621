<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="welcome.newProject">
        <source>welcome.newProject</source>
        <translation>New Project</translation>
    </message>
    <message id="welcome.openProject">
        <source>welcome.openProject</source>
        <translation>Open Project…</translation>
    </message>
    <message id="welcome.recentProjects">
        <source>welcome.recentProjects</source>
        <translation>RECENT PROJECTS</translation>
    </message>
    <message id="welcome.clearRecent">
        <source>welcome.clearRecent</source>
        <translation>Clear</translation>
    </message>
    <message id="welcome.noProjects">
        <source>welcome.noProjects</source>
        <translation>No recent projects</translation>
    </message>
    <message id="welcome.notFound">
        <source>welcome.notFound</source>
        <translation>Not found</translation>
    </message>
    <message id="welcome.showInFinder">
        <source>welcome.showInFinder</source>
        <translation>Show in Folder</translation>
    </message>
    <message id="welcome.removeFromRecent">
        <source>welcome.removeFromRecent</source>
        <translation>Remove from Recents</translation>
    </message>
</context>
</TS>
