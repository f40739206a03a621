<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="toolbar.projectFiles">
        <source>toolbar.projectFiles</source>
        <translation>Project files</translation>
    </message>
    <message id="project.title">
        <source>project.title</source>
        <translation>Project Files</translation>
    </message>
    <message id="project.unsaved">
        <source>project.unsaved</source>
        <translation>Not saved yet</translation>
    </message>
    <message id="project.primarySource">
        <source>project.primarySource</source>
        <translation>Main source</translation>
    </message>
    <message id="project.undefined">
        <source>project.undefined</source>
        <translation>No media</translation>
    </message>
    <message id="project.chooseFile">
        <source>project.chooseFile</source>
        <translation>Choose a File…</translation>
    </message>
    <message id="project.statusOK">
        <source>project.statusOK</source>
        <translation>OK</translation>
    </message>
    <message id="project.statusMissing">
        <source>project.statusMissing</source>
        <translation>Missing</translation>
    </message>
    <message id="project.statusUndefined">
        <source>project.statusUndefined</source>
        <translation>Undefined</translation>
    </message>
    <message id="project.relative ">
        <source>project.relative </source>
        <translation>In the project folder: %@</translation>
    </message>
    <message id="project.newName">
        <source>project.newName</source>
        <translation>New name</translation>
    </message>
    <message id="project.compareTimeline">
        <source>project.compareTimeline</source>
        <translation>Compare on the timeline</translation>
    </message>
    <message id="project.disableComparison">
        <source>project.disableComparison</source>
        <translation>Stop comparing</translation>
    </message>
    <message id="project.copyToProject">
        <source>project.copyToProject</source>
        <translation>Copy into Project</translation>
    </message>
    <message id="project.embeddedTracks">
        <source>project.embeddedTracks</source>
        <translation>Embedded audio tracks</translation>
    </message>
    <message id="project.active">
        <source>project.active</source>
        <translation>ACTIVE</translation>
    </message>
    <message id="project.activateSource">
        <source>project.activateSource</source>
        <translation>Activate</translation>
    </message>
    <message id="project.deactivate">
        <source>project.deactivate</source>
        <translation>Deactivate</translation>
    </message>
    <message id="project.audioSources">
        <source>project.audioSources</source>
        <translation>Audio sources</translation>
    </message>
    <message id="project.addFile">
        <source>project.addFile</source>
        <translation>Add</translation>
    </message>
    <message id="project.transferProgress">
        <source>project.transferProgress</source>
        <translation>Transfer progress</translation>
    </message>
    <message id="common.reveal">
        <source>common.reveal</source>
        <translation>Show in Folder</translation>
    </message>
    <message id="common.rename">
        <source>common.rename</source>
        <translation>Rename</translation>
    </message>
    <message id="common.replace">
        <source>common.replace</source>
        <translation>Replace…</translation>
    </message>
    <message id="common.remove">
        <source>common.remove</source>
        <translation>Remove</translation>
    </message>
    <message id="notification.renamed ">
        <source>notification.renamed </source>
        <translation>Renamed: %@</translation>
    </message>
    <message id="notification.copied ">
        <source>notification.copied </source>
        <translation>Copied into the project: %@</translation>
    </message>
    <message id="notification.alreadyExists ">
        <source>notification.alreadyExists </source>
        <translation>A file named %@ already exists</translation>
    </message>
    <message id="notification.error ">
        <source>notification.error </source>
        <translation>Error: %@</translation>
    </message>
    <message id="notification.copying ">
        <source>notification.copying </source>
        <translation>Copying %@…</translation>
    </message>
    <message id="error.noSource">
        <source>error.noSource</source>
        <translation>The project has no media file.</translation>
    </message>
    <message id="error.sourceNotFound">
        <source>error.sourceNotFound</source>
        <translation>This audio source is no longer in the project.</translation>
    </message>
    <message id="error.sourceMissing">
        <source>error.sourceMissing</source>
        <translation>The media file cannot be found.</translation>
    </message>
    <message id="error.invalidFileName">
        <source>error.invalidFileName</source>
        <translation>Not a valid file name:</translation>
    </message>
    <message id="error.mediaChanged">
        <source>error.mediaChanged</source>
        <translation>The project's media changed while the file was being moved or copied.</translation>
    </message>
</context>
</TS>
