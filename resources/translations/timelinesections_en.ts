<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="common.ok">
        <source>common.ok</source>
        <translation>OK</translation>
    </message>
    <message id="undo.sections">
        <source>undo.sections</source>
        <translation>Edit Sections</translation>
    </message>
    <message id="section.todo">
        <source>section.todo</source>
        <translation>To Do</translation>
    </message>
    <message id="section.inProgress">
        <source>section.inProgress</source>
        <translation>In Progress</translation>
    </message>
    <message id="section.reviewed">
        <source>section.reviewed</source>
        <translation>Reviewed</translation>
    </message>
    <message id="section.done">
        <source>section.done</source>
        <translation>Done</translation>
    </message>
    <message id="section.rename">
        <source>section.rename</source>
        <translation>Rename…</translation>
    </message>
    <message id="section.delete">
        <source>section.delete</source>
        <translation>Delete</translation>
    </message>
    <message id="section.renameTitle">
        <source>section.renameTitle</source>
        <translation>Rename Section</translation>
    </message>
    <message id="section.titleField">
        <source>section.titleField</source>
        <translation>Section title</translation>
    </message>
    <message id="timelinesections.bar">
        <source>timelinesections.bar</source>
        <translation>Section bar</translation>
    </message>
</context>
</TS>
