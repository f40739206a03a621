<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="toolbar.snapshots">
        <source>toolbar.snapshots</source>
        <translation>Snapshots</translation>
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
</context>
</TS>
