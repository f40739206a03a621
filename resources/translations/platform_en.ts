<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="error.notRegularFile">
        <source>error.notRegularFile</source>
        <translation>This is not a regular file (a folder, a named pipe or a device); it cannot be opened.</translation>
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
        <translation>The file could not be written:</translation>
    </message>
    <message id="error.videoNotFoundDetail">
        <source>error.videoNotFoundDetail</source>
        <translation>The project's video was not found where it was saved. It may have been moved or renamed.</translation>
    </message>
    <message id="error.audioNotFoundDetail">
        <source>error.audioNotFoundDetail</source>
        <translation>The project's audio file was not found where it was saved. It may have been moved or renamed.</translation>
    </message>
</context>
</TS>
