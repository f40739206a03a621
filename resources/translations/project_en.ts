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
    <message id="snapshot.title">
        <source>snapshot.title</source>
        <translation>Snapshots</translation>
    </message>
    <message id="snapshot.save">
        <source>snapshot.save</source>
        <translation>Take Snapshot</translation>
    </message>
    <message id="snapshot.noSnapshots">
        <source>snapshot.noSnapshots</source>
        <translation>No snapshots yet</translation>
    </message>
    <message id="snapshot.description">
        <source>snapshot.description</source>
        <translation>A snapshot keeps a copy of the subtitles and cuts. One is taken before every import and every batch change.</translation>
    </message>
    <message id="snapshot.savedIn">
        <source>snapshot.savedIn</source>
        <translation>Snapshots are saved in the project file</translation>
    </message>
    <message id="snapshot.rename">
        <source>snapshot.rename</source>
        <translation>Rename</translation>
    </message>
    <message id="snapshot.restore">
        <source>snapshot.restore</source>
        <translation>Restore</translation>
    </message>
    <message id="snapshot.deleteSnapshot">
        <source>snapshot.deleteSnapshot</source>
        <translation>Delete</translation>
    </message>
    <message id="snapshot.restoreTitle">
        <source>snapshot.restoreTitle</source>
        <translation>Restore this snapshot?</translation>
    </message>
    <message id="snapshot.restoreMessage ">
        <source>snapshot.restoreMessage </source>
        <translation>The subtitles and cuts of “%@” replace the current ones. The current ones are kept in a snapshot first.</translation>
    </message>
    <message id="snapshot.subtitleCount ">
        <source>snapshot.subtitleCount </source>
        <translation>%lld subtitles</translation>
    </message>
    <message id="snapshot.namePlaceholder">
        <source>snapshot.namePlaceholder</source>
        <translation>Name</translation>
    </message>
    <message id="snapshot.manual">
        <source>snapshot.manual</source>
        <translation>Manual snapshot</translation>
    </message>
    <message id="snapshot.beforeRestore">
        <source>snapshot.beforeRestore</source>
        <translation>Before restoring</translation>
    </message>
    <message id="notification.snapshotCreated">
        <source>notification.snapshotCreated</source>
        <translation>Snapshot taken</translation>
    </message>
    <message id="notification.snapshotRestored ">
        <source>notification.snapshotRestored </source>
        <translation>Snapshot restored: %@</translation>
    </message>
    <message id="undo.restoreSnapshot">
        <source>undo.restoreSnapshot</source>
        <translation>Restore Snapshot</translation>
    </message>
    <message id="common.restore">
        <source>common.restore</source>
        <translation>Restore</translation>
    </message>
    <message id="project.consolidation">
        <source>project.consolidation</source>
        <translation>CONSOLIDATION</translation>
    </message>
    <message id="project.externalFiles ">
        <source>project.externalFiles </source>
        <translation>Files outside the project: %lld</translation>
    </message>
    <message id="project.consolidateHint">
        <source>project.consolidateHint</source>
        <translation>Copy them into one folder and point the project at the copies.</translation>
    </message>
    <message id="project.consolidateAll">
        <source>project.consolidateAll</source>
        <translation>Gather all</translation>
    </message>
    <message id="notification.consolidated ">
        <source>notification.consolidated </source>
        <translation>Files copied into the project: %lld</translation>
    </message>
    <message id="notification.alreadyInProject">
        <source>notification.alreadyInProject</source>
        <translation>Every media file is already in the project</translation>
    </message>
    <message id="notification.snapshotNotKept">
        <source>notification.snapshotNotKept</source>
        <translation>No snapshot kept: the project file cannot hold another copy of its subtitles</translation>
    </message>
    <message id="notification.snapshotNotKeptUndo">
        <source>notification.snapshotNotKeptUndo</source>
        <translation>Undo still takes the change back.</translation>
    </message>
    <message id="notification.restoreTooLarge">
        <source>notification.restoreTooLarge</source>
        <translation>Snapshot not restored: the project file cannot hold it beside the current subtitles</translation>
    </message>
</context>
</TS>
