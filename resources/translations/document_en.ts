<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="alignment.left">
        <source>alignment.left</source>
        <translation>Left</translation>
    </message>
    <message id="alignment.center">
        <source>alignment.center</source>
        <translation>Centre</translation>
    </message>
    <message id="alignment.right">
        <source>alignment.right</source>
        <translation>Right</translation>
    </message>
    <message id="kind.dialogue">
        <source>kind.dialogue</source>
        <translation>Dialogue</translation>
    </message>
    <message id="kind.soundEffect">
        <source>kind.soundEffect</source>
        <translation>Sound effect</translation>
    </message>
    <message id="kind.music">
        <source>kind.music</source>
        <translation>Music</translation>
    </message>
    <message id="kind.narrator">
        <source>kind.narrator</source>
        <translation>Narrator</translation>
    </message>
    <message id="error.nonFiniteNumber">
        <source>error.nonFiniteNumber</source>
        <translation>The project holds an invalid number; nothing was written.</translation>
    </message>
    <message id="undo.editTimeline">
        <source>undo.editTimeline</source>
        <translation>Timeline Edit</translation>
    </message>
    <message id="undo.editText %lld">
        <source>undo.editText %lld</source>
        <translation>Edit Text of Subtitle %lld</translation>
    </message>
    <message id="ai.issueType.spelling">
        <source>ai.issueType.spelling</source>
        <translation>Spelling</translation>
    </message>
    <message id="ai.issueType.grammar">
        <source>ai.issueType.grammar</source>
        <translation>Grammar</translation>
    </message>
    <message id="ai.issueType.punctuation">
        <source>ai.issueType.punctuation</source>
        <translation>Punctuation</translation>
    </message>
    <message id="ai.issueType.register">
        <source>ai.issueType.register</source>
        <translation>Register</translation>
    </message>
    <message id="ai.issueType.style">
        <source>ai.issueType.style</source>
        <translation>Style</translation>
    </message>
    <message id="ai.issueType.consistency">
        <source>ai.issueType.consistency</source>
        <translation>Consistency</translation>
    </message>
    <message id="error.moveFailed">
        <source>error.moveFailed</source>
        <translation>The file could not be moved:</translation>
    </message>
    <message id="error.alreadyExists %@">
        <source>error.alreadyExists %@</source>
        <translation>A file with this name already exists: %@</translation>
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
    <message id="error.projectTooLarge">
        <source>error.projectTooLarge</source>
        <translation>The project is larger than a project file can hold: it was not saved and the previous file is kept.</translation>
    </message>
    <message id="error.projectTooComplex">
        <source>error.projectTooComplex</source>
        <translation>This project file is too large or too complex to open with the memory available: nothing was opened.</translation>
    </message>
    <message id="error.projectTooManySubtitles %lld">
        <source>error.projectTooManySubtitles %lld</source>
        <translation>The project has more than %lld subtitles, snapshots included: it was not saved and the previous file is kept. Remove snapshots or subtitles.</translation>
    </message>
    <message id="error.projectTooManySnapshots %lld">
        <source>error.projectTooManySnapshots %lld</source>
        <translation>The project has more than %lld snapshots: it was not saved and the previous file is kept.</translation>
    </message>
    <message id="error.projectTooManyCutPoints %lld">
        <source>error.projectTooManyCutPoints %lld</source>
        <translation>The project has more than %lld cut points, snapshots included: it was not saved and the previous file is kept.</translation>
    </message>
    <message id="error.projectTooManySections %lld">
        <source>error.projectTooManySections %lld</source>
        <translation>The project has more than %lld sections: it was not saved and the previous file is kept.</translation>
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
    <message id="error.sourceChangedWhileCopying %@">
        <source>error.sourceChangedWhileCopying %@</source>
        <translation>The file %@ changed while it was being copied; the copy was not kept.</translation>
    </message>
</context>
</TS>
