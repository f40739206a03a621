<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="error.cancelled">
        <source>error.cancelled</source>
        <translation>Opération annulée.</translation>
    </message>
    <message id="error.noDecoder">
        <source>error.noDecoder</source>
        <translation>Aucun décodeur pour ce média :</translation>
    </message>
</context>
</TS>
