<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="qc.technical">
        <source>qc.technical</source>
        <translation>Technique</translation>
    </message>
    <message id="qc.linguistic">
        <source>qc.linguistic</source>
        <translation>Linguistique</translation>
    </message>
    <message id="qc.cpsTooFast">
        <source>qc.cpsTooFast</source>
        <translation>Vitesse de lecture trop élevée</translation>
    </message>
    <message id="qc.cpsTooSlow">
        <source>qc.cpsTooSlow</source>
        <translation>Vitesse de lecture trop basse</translation>
    </message>
    <message id="qc.outOfBounds">
        <source>qc.outOfBounds</source>
        <translation>Hors de la durée de la vidéo</translation>
    </message>
    <message id="qc.cutSafetyIN">
        <source>qc.cutSafetyIN</source>
        <translation>Entrée trop proche d'un plan</translation>
    </message>
    <message id="qc.cutSafetyOUT">
        <source>qc.cutSafetyOUT</source>
        <translation>Sortie trop proche d'un plan</translation>
    </message>
    <message id="qc.frenchQuotes">
        <source>qc.frenchQuotes</source>
        <translation>Guillemets français</translation>
    </message>
    <message id="qc.forbiddenChars">
        <source>qc.forbiddenChars</source>
        <translation>Caractères interdits</translation>
    </message>
    <message id="qc.threeDots">
        <source>qc.threeDots</source>
        <translation>Points de suspension</translation>
    </message>
    <message id="qc.cedilla">
        <source>qc.cedilla</source>
        <translation>Cédille manquante (ça)</translation>
    </message>
    <message id="qc.missingCapital">
        <source>qc.missingCapital</source>
        <translation>Majuscule manquante</translation>
    </message>
    <message id="qc.semanticBreak">
        <source>qc.semanticBreak</source>
        <translation>Coupure sémantique</translation>
    </message>
    <message id="qc.antiPyramidal">
        <source>qc.antiPyramidal</source>
        <translation>Forme anti-pyramidale</translation>
    </message>
    <message id="qc.unbalanced">
        <source>qc.unbalanced</source>
        <translation>Lignes déséquilibrées</translation>
    </message>
    <message id="qc.dialogDash">
        <source>qc.dialogDash</source>
        <translation>Tiret de dialogue</translation>
    </message>
    <message id="qc.generating">
        <source>qc.generating</source>
        <translation>Génération du rapport QC…</translation>
    </message>
    <message id="qc.exported">
        <source>qc.exported</source>
        <translation>Rapport QC exporté</translation>
    </message>
    <message id="qc.exportError">
        <source>qc.exportError</source>
        <translation>Le rapport QC n'a pas pu être enregistré</translation>
    </message>
    <message id="qc.generationError">
        <source>qc.generationError</source>
        <translation>Le rapport QC n'a pas pu être généré</translation>
    </message>
    <message id="qc.generationErrorDetail">
        <source>qc.generationErrorDetail</source>
        <translation>Le PDF du rapport n'a pas pu être créé.</translation>
    </message>
    <message id="label.untitled">
        <source>label.untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
</TS>
