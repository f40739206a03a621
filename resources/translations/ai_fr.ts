<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="ai.error.replyTooLarge">
        <source>ai.error.replyTooLarge</source>
        <translation>La réponse du service d’IA dépasse 8 Mio ; elle a été refusée.</translation>
    </message>
    <message id="ai.error.keyNeedsHttps">
        <source>ai.error.keyNeedsHttps</source>
        <translation>La clé d’API n’est envoyée qu’en https, ou en http à cet ordinateur. Corrigez l’adresse du fournisseur.</translation>
    </message>
    <message id="ai.error.noAPIKey">
        <source>ai.error.noAPIKey</source>
        <translation>Aucune clé d'API n'est enregistrée pour ce fournisseur.</translation>
    </message>
    <message id="ai.error.invalidKey">
        <source>ai.error.invalidKey</source>
        <translation>La clé d'API a été refusée.</translation>
    </message>
    <message id="ai.error.accessDenied">
        <source>ai.error.accessDenied</source>
        <translation>Accès refusé par le fournisseur.</translation>
    </message>
    <message id="ai.error.timeout">
        <source>ai.error.timeout</source>
        <translation>Le fournisseur n'a pas répondu à temps.</translation>
    </message>
    <message id="ai.error.quotaExceeded">
        <source>ai.error.quotaExceeded</source>
        <translation>Quota du fournisseur dépassé ; réessayez plus tard.</translation>
    </message>
    <message id="ai.error.badGateway">
        <source>ai.error.badGateway</source>
        <translation>Le fournisseur est momentanément injoignable.</translation>
    </message>
    <message id="ai.error.unavailable">
        <source>ai.error.unavailable</source>
        <translation>Le fournisseur est momentanément indisponible.</translation>
    </message>
    <message id="ai.error.noTextContent">
        <source>ai.error.noTextContent</source>
        <translation>La réponse ne contient pas de texte.</translation>
    </message>
    <message id="ai.error.generic %lld %@">
        <source>ai.error.generic %lld %@</source>
        <translation>Erreur du fournisseur (%1$lld) : %2$@</translation>
    </message>
    <message id="ai.error.decoding %@">
        <source>ai.error.decoding %@</source>
        <translation>Réponse illisible : %@</translation>
    </message>
    <message id="ai.error.network %@">
        <source>ai.error.network %@</source>
        <translation>Erreur réseau : %@</translation>
    </message>
    <message id="ai.batchProgress %lld %lld %lld %lld">
        <source>ai.batchProgress %lld %lld %lld %lld</source>
        <translation>Lot %1$lld sur %2$lld (sous-titres %3$lld à %4$lld)</translation>
    </message>
</context>
</TS>
