<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="error.notRegularFile">
        <source>error.notRegularFile</source>
        <translation>Ce n’est pas un fichier ordinaire (dossier, tube nommé ou périphérique) : il ne peut pas être ouvert.</translation>
    </message>
    <message id="error.corruptFile">
        <source>error.corruptFile</source>
        <translation>Le fichier est endommagé ou n'est pas un projet Shotmark.</translation>
    </message>
    <message id="error.fileTooLarge">
        <source>error.fileTooLarge</source>
        <translation>Le fichier est trop volumineux.</translation>
    </message>
    <message id="error.readFailed">
        <source>error.readFailed</source>
        <translation>Le fichier n'a pas pu être lu.</translation>
    </message>
    <message id="error.writeFailed">
        <source>error.writeFailed</source>
        <translation>Le fichier n'a pas pu être écrit :</translation>
    </message>
    <message id="error.videoNotFoundDetail">
        <source>error.videoNotFoundDetail</source>
        <translation>La vidéo du projet n'a pas été trouvée à l'emplacement enregistré. Elle a peut-être été déplacée ou renommée.</translation>
    </message>
    <message id="error.audioNotFoundDetail">
        <source>error.audioNotFoundDetail</source>
        <translation>Le fichier audio du projet n'a pas été trouvé à l'emplacement enregistré. Il a peut-être été déplacé ou renommé.</translation>
    </message>
</context>
</TS>
