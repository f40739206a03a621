<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="error.notRegularFile">
        <source>error.notRegularFile</source>
        <translation>This is not a regular file (a folder, a named pipe or a device); it cannot be opened.</translation>
    </message>
    <message id="ai.error.replyTooLarge">
        <source>ai.error.replyTooLarge</source>
        <translation>The AI service’s reply is larger than 8 MiB; it was refused.</translation>
    </message>
    <message id="ai.error.keyNeedsHttps">
        <source>ai.error.keyNeedsHttps</source>
        <translation>The API key is sent only over https, or over http to this computer. Correct the provider’s address.</translation>
    </message>
</context>
</TS>
