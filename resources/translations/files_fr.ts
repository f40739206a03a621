<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="error.notRegularFile">
        <source>error.notRegularFile</source>
        <translation>Ce n’est pas un fichier ordinaire (dossier, tube nommé ou périphérique) : il ne peut pas être ouvert.</translation>
    </message>
    <message id="ai.error.replyTooLarge">
        <source>ai.error.replyTooLarge</source>
        <translation>La réponse du service d’IA dépasse 8 Mio ; elle a été refusée.</translation>
    </message>
    <message id="ai.error.keyNeedsHttps">
        <source>ai.error.keyNeedsHttps</source>
        <translation>La clé d’API n’est envoyée qu’en https, ou en http à cet ordinateur. Corrigez l’adresse du fournisseur.</translation>
    </message>
</context>
</TS>
