<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="settings.ai">
        <source>settings.ai</source>
        <translation>IA</translation>
    </message>
    <message id="settings.appearance">
        <source>settings.appearance</source>
        <translation>Apparence</translation>
    </message>
    <message id="settings.general">
        <source>settings.general</source>
        <translation>Général</translation>
    </message>
    <message id="settings.shortcuts">
        <source>settings.shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message id="settings.title">
        <source>settings.title</source>
        <translation>Réglages</translation>
    </message>
    <message id="settings.updates">
        <source>settings.updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message id="settings.updates.autoCheck">
        <source>settings.updates.autoCheck</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message id="settings.updates.autoCheckHint">
        <source>settings.updates.autoCheckHint</source>
        <translation>Shotmark est installé par le gestionnaire de paquets du système : il signale seulement qu’une version plus récente existe, au plus une fois par jour.</translation>
    </message>
    <message id="settings.updates.checkButton">
        <source>settings.updates.checkButton</source>
        <translation>Vérifier</translation>
    </message>
    <message id="settings.updates.checkNow">
        <source>settings.updates.checkNow</source>
        <translation>Rechercher les mises à jour maintenant</translation>
    </message>
    <message id="settings.updates.feed">
        <source>settings.updates.feed</source>
        <translation>Flux des versions</translation>
    </message>
    <message id="settings.updates.feedAddress">
        <source>settings.updates.feedAddress</source>
        <translation>Adresse</translation>
    </message>
    <message id="settings.updates.feedHint">
        <source>settings.updates.feedHint</source>
        <translation>Une adresse HTTPS. Laissez-la vide pour ne jamais vérifier.</translation>
    </message>
    <message id="settings.updates.feedInvalid">
        <source>settings.updates.feedInvalid</source>
        <translation>Seules les adresses HTTPS sont acceptées.</translation>
    </message>
    <message id="settings.updates.lastCheck">
        <source>settings.updates.lastCheck</source>
        <translation>Dernière vérification</translation>
    </message>
    <message id="settings.updates.manual">
        <source>settings.updates.manual</source>
        <translation>Vérification manuelle</translation>
    </message>
    <message id="settings.validation">
        <source>settings.validation</source>
        <translation>Validation</translation>
    </message>
    <message id="shortcuts.cancelRecording">
        <source>shortcuts.cancelRecording</source>
        <translation>Annuler</translation>
    </message>
    <message id="shortcuts.clearSearch">
        <source>shortcuts.clearSearch</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message id="shortcuts.conflictMessage ">
        <source>shortcuts.conflictMessage </source>
        <translation>Ce raccourci est utilisé par « %@ ».</translation>
    </message>
    <message id="shortcuts.conflictTitle">
        <source>shortcuts.conflictTitle</source>
        <translation>Raccourci déjà utilisé</translation>
    </message>
    <message id="shortcuts.customized">
        <source>shortcuts.customized</source>
        <translation>Modifié</translation>
    </message>
    <message id="shortcuts.footerHelp">
        <source>shortcuts.footerHelp</source>
        <translation>Cliquez sur un raccourci pour le modifier. Échap annule, Supprimer rétablit celui par défaut.</translation>
    </message>
    <message id="shortcuts.noResults ">
        <source>shortcuts.noResults </source>
        <translation>Aucun raccourci pour « %@ »</translation>
    </message>
    <message id="shortcuts.pressKey">
        <source>shortcuts.pressKey</source>
        <translation>Tapez le nouveau raccourci…</translation>
    </message>
    <message id="shortcuts.replace">
        <source>shortcuts.replace</source>
        <translation>Remplacer</translation>
    </message>
    <message id="shortcuts.reset">
        <source>shortcuts.reset</source>
        <translation>Rétablir</translation>
    </message>
    <message id="shortcuts.resetAll">
        <source>shortcuts.resetAll</source>
        <translation>Tout rétablir</translation>
    </message>
    <message id="shortcuts.resetMessage">
        <source>shortcuts.resetMessage</source>
        <translation>Chaque raccourci reprend sa valeur par défaut.</translation>
    </message>
    <message id="shortcuts.resetTitle">
        <source>shortcuts.resetTitle</source>
        <translation>Rétablir tous les raccourcis ?</translation>
    </message>
    <message id="shortcuts.search">
        <source>shortcuts.search</source>
        <translation>Rechercher</translation>
    </message>
</context>
</TS>
