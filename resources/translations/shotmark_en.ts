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
    <message id="(%llds)">
        <source>(%llds)</source>
        <translation>(%llds)</translation>
    </message>
    <message id="(%llds ⚠)">
        <source>(%llds ⚠)</source>
        <translation>(%llds ⚠)</translation>
    </message>
    <message id="%lld/%lld">
        <source>%lld/%lld</source>
        <translation>%lld/%lld</translation>
    </message>
    <message id="menu.file">
        <source>menu.file</source>
        <translation>File</translation>
    </message>
    <message id="menu.newProject">
        <source>menu.newProject</source>
        <translation>New Project</translation>
    </message>
    <message id="menu.openProject">
        <source>menu.openProject</source>
        <translation>Open…</translation>
    </message>
    <message id="menu.save">
        <source>menu.save</source>
        <translation>Save</translation>
    </message>
    <message id="menu.saveAs">
        <source>menu.saveAs</source>
        <translation>Save As…</translation>
    </message>
    <message id="menu.close">
        <source>menu.close</source>
        <translation>Close</translation>
    </message>
    <message id="menu.quit">
        <source>menu.quit</source>
        <translation>Quit Shotmark</translation>
    </message>
    <message id="menu.edit">
        <source>menu.edit</source>
        <translation>Edit</translation>
    </message>
    <message id="menu.undo">
        <source>menu.undo</source>
        <translation>Undo</translation>
    </message>
    <message id="menu.redo">
        <source>menu.redo</source>
        <translation>Redo</translation>
    </message>
    <message id="menu.undo ">
        <source>menu.undo </source>
        <translation>Undo %@</translation>
    </message>
    <message id="menu.redo ">
        <source>menu.redo </source>
        <translation>Redo %@</translation>
    </message>
    <message id="menu.help">
        <source>menu.help</source>
        <translation>Help</translation>
    </message>
    <message id="menu.help.documentation">
        <source>menu.help.documentation</source>
        <translation>Shotmark Documentation</translation>
    </message>
    <message id="document.untitled">
        <source>document.untitled</source>
        <translation>Untitled</translation>
    </message>
    <message id="document.saveChanges ">
        <source>document.saveChanges </source>
        <translation>Save changes to “%@”?</translation>
    </message>
    <message id="document.saveChangesDetail">
        <source>document.saveChangesDetail</source>
        <translation>Your changes will be lost if you don't save them.</translation>
    </message>
    <message id="document.save">
        <source>document.save</source>
        <translation>Save</translation>
    </message>
    <message id="document.dontSave">
        <source>document.dontSave</source>
        <translation>Don't Save</translation>
    </message>
    <message id="document.cancel">
        <source>document.cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="document.saveProject">
        <source>document.saveProject</source>
        <translation>Save Project</translation>
    </message>
    <message id="error.openProjectFailed ">
        <source>error.openProjectFailed </source>
        <translation>Could not open “%@”</translation>
    </message>
    <message id="error.saveProjectFailed">
        <source>error.saveProjectFailed</source>
        <translation>The project could not be saved</translation>
    </message>
    <message id="error.corruptFile">
        <source>error.corruptFile</source>
        <translation>The file is damaged or is not a Shotmark project.</translation>
    </message>
    <message id="error.fileTooLarge">
        <source>error.fileTooLarge</source>
        <translation>The file is too large.</translation>
    </message>
    <message id="error.readFailed">
        <source>error.readFailed</source>
        <translation>The file could not be read.</translation>
    </message>
    <message id="error.writeFailed">
        <source>error.writeFailed</source>
        <translation>The file could not be written.</translation>
    </message>
    <message id="error.nonFiniteNumber">
        <source>error.nonFiniteNumber</source>
        <translation>The project holds an invalid number; nothing was written.</translation>
    </message>
    <message id="error.projectAlreadyOpen">
        <source>error.projectAlreadyOpen</source>
        <translation>This project is already open in another window.</translation>
    </message>
</context>
</TS>
