<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="settings.ai">
        <source>settings.ai</source>
        <translation>AI</translation>
    </message>
    <message id="settings.appearance">
        <source>settings.appearance</source>
        <translation>Appearance</translation>
    </message>
    <message id="settings.general">
        <source>settings.general</source>
        <translation>General</translation>
    </message>
    <message id="settings.shortcuts">
        <source>settings.shortcuts</source>
        <translation>Shortcuts</translation>
    </message>
    <message id="settings.title">
        <source>settings.title</source>
        <translation>Settings</translation>
    </message>
    <message id="settings.updates">
        <source>settings.updates</source>
        <translation>Updates</translation>
    </message>
    <message id="settings.updates.autoCheck">
        <source>settings.updates.autoCheck</source>
        <translation>Check for updates automatically</translation>
    </message>
    <message id="settings.updates.autoCheckHint">
        <source>settings.updates.autoCheckHint</source>
        <translation>Shotmark is installed by your system’s package manager: it only tells you when a newer version exists, at most once a day.</translation>
    </message>
    <message id="settings.updates.checkButton">
        <source>settings.updates.checkButton</source>
        <translation>Check Now</translation>
    </message>
    <message id="settings.updates.checkNow">
        <source>settings.updates.checkNow</source>
        <translation>Check for updates now</translation>
    </message>
    <message id="settings.updates.feed">
        <source>settings.updates.feed</source>
        <translation>Release feed</translation>
    </message>
    <message id="settings.updates.feedAddress">
        <source>settings.updates.feedAddress</source>
        <translation>Address</translation>
    </message>
    <message id="settings.updates.feedHint">
        <source>settings.updates.feedHint</source>
        <translation>An HTTPS address. Leave it empty to never check.</translation>
    </message>
    <message id="settings.updates.feedInvalid">
        <source>settings.updates.feedInvalid</source>
        <translation>Only HTTPS addresses are accepted.</translation>
    </message>
    <message id="settings.updates.lastCheck">
        <source>settings.updates.lastCheck</source>
        <translation>Last check</translation>
    </message>
    <message id="settings.updates.manual">
        <source>settings.updates.manual</source>
        <translation>Manual check</translation>
    </message>
    <message id="settings.validation">
        <source>settings.validation</source>
        <translation>Validation</translation>
    </message>
    <message id="shortcuts.cancelRecording">
        <source>shortcuts.cancelRecording</source>
        <translation>Cancel</translation>
    </message>
    <message id="shortcuts.clearSearch">
        <source>shortcuts.clearSearch</source>
        <translation>Clear search</translation>
    </message>
    <message id="shortcuts.conflictMessage ">
        <source>shortcuts.conflictMessage </source>
        <translation>This shortcut is used by “%@”.</translation>
    </message>
    <message id="shortcuts.conflictTitle">
        <source>shortcuts.conflictTitle</source>
        <translation>Shortcut already in use</translation>
    </message>
    <message id="shortcuts.customized">
        <source>shortcuts.customized</source>
        <translation>Changed from the default</translation>
    </message>
    <message id="shortcuts.footerHelp">
        <source>shortcuts.footerHelp</source>
        <translation>Click a shortcut to change it. Escape cancels, Delete restores the default.</translation>
    </message>
    <message id="shortcuts.noResults ">
        <source>shortcuts.noResults </source>
        <translation>No shortcut for “%@”</translation>
    </message>
    <message id="shortcuts.pressKey">
        <source>shortcuts.pressKey</source>
        <translation>Press the new shortcut…</translation>
    </message>
    <message id="shortcuts.replace">
        <source>shortcuts.replace</source>
        <translation>Replace</translation>
    </message>
    <message id="shortcuts.reset">
        <source>shortcuts.reset</source>
        <translation>Restore</translation>
    </message>
    <message id="shortcuts.resetAll">
        <source>shortcuts.resetAll</source>
        <translation>Restore All Defaults</translation>
    </message>
    <message id="shortcuts.resetMessage">
        <source>shortcuts.resetMessage</source>
        <translation>Every shortcut returns to its default.</translation>
    </message>
    <message id="shortcuts.resetTitle">
        <source>shortcuts.resetTitle</source>
        <translation>Restore all shortcuts?</translation>
    </message>
    <message id="shortcuts.search">
        <source>shortcuts.search</source>
        <translation>Search</translation>
    </message>
</context>
</TS>
