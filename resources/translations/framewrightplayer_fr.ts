<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="transport.timecodeHelp">
        <source>transport.timecodeHelp</source>
        <translation>Saisissez un timecode pour y placer la tête de lecture</translation>
    </message>
    <message id="player.videoWindowTitle">
        <source>player.videoWindowTitle</source>
        <translation>Vidéo</translation>
    </message>
</context>
</TS>
