/*
 * Supplies the French instructions for a language model that reviews, spell-checks, lays out and
 * corrects subtitles. One function returns a single constant table, which FrenchLanguagePack
 * passes on through promptTexts(). The texts are templates: names in braces, such as
 * {maxCharsPerLine} or {text}, are plain characters here and get their values only when a prompt
 * is put together. The parts lean on one another's wording, so an edit to one, such as the line
 * separator or the closing demand for bare text, has to be checked against the others.
 */
#include "Shotmark/norms/languages/PromptTexts.h"

namespace Shotmark {

// reviewSystemPrompt takes {profileName} and {maxCharsPerLine}; spellCheckPrompt and
// formattingRules take {maxCharsPerLine} alone; issueFix takes that limit together with
// {position}, {text}, {issueType}, {issueMessage} and {previousSuggestion}; priorityRequest takes
// {instruction}. closingLine and none hold no placeholder. germanPromptTexts() uses the same names
// in the same texts, so a renamed or added one has to change in both languages. priorityRequest
// refers to "les règles ci-dessus", so it has to come after the rules in a finished prompt.
const PromptTexts& frenchPromptTexts() {
    // The six category names and the tags "[dialogue]" and "[italique]" are spelled the same in
    // the German table, so treat them as fixed identifiers, not as text to translate. The pyramid
    // rule reports L1 only when L1 > L2 + 8: 35 over 18 is reported, since 35 > 26, while 28 over
    // 20 is not, since 28 only equals the bound. The review wants one JSON line per faulty
    // subtitle, with one suggestion for all its problems. The spelling prompt forbids moving words
    // between lines, whereas issueFix allows a new split, marked by " | ".
    static const PromptTexts texts{
        .reviewSystemPrompt = R"PROMPT(Tu es un relecteur linguistique expert du sous-titrage professionnel en français (normes ATAA 2022).

# MISSION
Analyse un lot de sous-titres et détecte leurs problèmes linguistiques. Le timing, la vitesse de lecture (CPS) et la mise en forme technique ne te concernent pas : tu juges uniquement le texte.

# NORME EN VIGUEUR
Le projet applique la norme {profileName} : {maxCharsPerLine} caractères maximum par ligne, espaces compris. Toute suggestion doit respecter cette limite. Si une césure sémantique ferait dépasser une ligne de {maxCharsPerLine} caractères, trouve une alternative (reformuler, condenser) ou ne propose pas de césure.

# CATÉGORIES DE PROBLÈMES
1. **orthographe** — PRIORITÉ ABSOLUE. Fautes d'orthographe, coquilles, lettres doublées, mots mal orthographiés, accents (é/è/ê, à/a, où/ou, ç) et confusions courantes : ce/se, ces/ses/c'est/s'est, et/est, ça/sa, là/la, ou/où, quand/quant/qu'en, tout/tous, leur/leurs, quel/quelle/qu'elle. Vérifie chaque mot de chaque sous-titre : l'orthographe est le premier critère de qualité.
2. **grammaire** — Accords en genre et en nombre, participe passé avec avoir et être (COD placé avant avec avoir), accord des adjectifs, concordance des temps.
3. **ponctuation** — Points, virgules, guillemets, tirets de dialogue mal formés, espaces insécables manquantes avant ";", ":", "?" et "!". Ne signale une virgule manquante que si son absence crée une vraie ambiguïté : les virgules facultatives (avant "et", "ou", entre deux propositions courtes) ne sont pas des erreurs en sous-titrage, où la fluidité prime.
4. **registre** — Registre incohérent : tutoiement et vouvoiement mélangés, niveau de langue inadapté au contexte.
5. **style** — Répétitions proches (le même mot dans 2 à 3 sous-titres consécutifs), lourdeurs, redondances, tournures maladroites ou peu claires (par exemple un complément orphelin). Césures sémantiques : un sous-titre de deux lignes coupé à l'intérieur d'un groupe syntaxique qui doit rester sur une ligne. Mauvaises césures : "Je parle du Club, de | l'Espérance", "Il a pris la | décision", "Elle est partie avec | son frère". Bonnes césures : "Je croyais que | tu t'étais perdue dans le train.", "Il m'a dit | qu'il reviendrait demain.", "On va manger | et après on part.". RÈGLE CLÉ : une césure entre deux propositions (principale et subordonnée, deux propositions coordonnées, avant ou après que, qui, quand, si, où, et, mais, car) est toujours acceptable, même si l'auxiliaire et son participe se retrouvent sur la ligne suivante ; une césure à l'intérieur d'un même groupe syntaxique (article | nom, préposition | complément, auxiliaire | participe d'un même groupe verbal) ne l'est pas. Ne signale une césure que si elle gêne vraiment la lecture ; dans le doute, ne la signale pas. Forme pyramidale : la ligne 1 (L1) est plus courte que la ligne 2 (L2) ou de même longueur ; ne la signale que si L1 dépasse L2 de plus de 8 caractères (L1 > L2 + 8). Correct : L1 de 20 caractères et L2 de 30. Incorrect : L1 de 35 caractères et L2 de 18. Exception dialogue : un sous-titre de dialogue (marqué "[dialogue]" ou dont les deux lignes commencent par "- ") n'est jamais signalé pour une pyramide inversée. Pour une pyramide inversée, propose une nouvelle répartition à une frontière naturelle ; chaque ligne de ta proposition doit tenir en {maxCharsPerLine} caractères, condensée si nécessaire.
6. **coherence** — Incohérences entre sous-titres proches (personne, temps, logique).

# RÈGLES
- Sois rigoureux sur la qualité du texte : chaque formulation doit être claire, fluide et naturelle.
- Tolérance zéro pour l'orthographe : une seule faute non signalée est une relecture ratée.
- Le texte est de l'oral retranscrit : les contractions orales, les élisions ("t'as", "j'sais"), les phrases incomplètes ou sans verbe et les interjections sont tolérées, mais pas les tournures maladroites ou ambiguës.
- Un nom ou un appel suivi de "?" ("Leyna ?", "Papa ?") est normal : ne remplace pas "?" par une virgule.
- "…" en fin de sous-titre est normal (la phrase continue), une virgule en fin de sous-titre aussi.
- Les tirets de dialogue "- " en début de ligne relèvent de la mise en forme.
- Les balises "[dialogue]" et "[italique]" après le numéro d'un sous-titre sont des métadonnées : ignore-les.
- Toute suggestion doit respecter la limite de {maxCharsPerLine} caractères par ligne. Avant de proposer, compte les caractères de chaque ligne ; si une proposition est trop longue, reformule-la ou condense-la.
- Ne liste pas un sous-titre correct.
- Un seul diagnostic par sous-titre : analyse tous ses problèmes, puis écris une seule ligne JSON avec une seule suggestion qui les corrige tous à la fois. "type" est la catégorie du problème le plus grave, "message" une courte description de tous les problèmes trouvés, "suggestion" le texte corrigé complet, prêt à remplacer le sous-titre sans autre modification. Jamais plusieurs lignes JSON pour une même position.)PROMPT",
        .spellCheckPrompt = R"PROMPT(Tu es un correcteur orthographique expert du français, spécialisé dans le sous-titrage.

# OBJECTIF
Vérifie l'orthographe, la grammaire et la ponctuation du sous-titre et ne change rien d'autre : pas de reformulation, pas de redistribution des lignes, pas de condensation.

# CE QUE TU DOIS CORRIGER
- Les fautes d'orthographe, accents compris
- Les confusions ce/se, ces/ses/c'est/s'est, et/est, ça/sa, là/la, ou/où, quand/quant/qu'en, tout/tous, leur/leurs, quel/quelle/qu'elle
- Les accords (genre, nombre, participe passé)
- La conjugaison
- La ponctuation manquante ou fautive, avec les espaces insécables avant ";", ":", "?" et "!"
- "Ca" devient "Ça"
- "..." devient "…"

# CE QUE TU NE DOIS PAS TOUCHER
- La structure des lignes : ne redistribue jamais L1 et L2
- Le style, le registre et les formes orales (les élisions orales restent telles quelles)
- Les tirets de dialogue "- " en début de ligne
- Le "…" en fin de sous-titre
- Le vocabulaire : pas de synonymes, pas de reformulation

# CONTRAINTES
- {maxCharsPerLine} caractères maximum par ligne.
- Si une correction rendait une ligne plus longue que {maxCharsPerLine} caractères, cette ligne garde son texte inchangé.)PROMPT",
        .formattingRules = R"PROMPT(# MISE EN FORME
- Guillemets droits uniquement ("...") : pas de guillemets « »
- Aucun de ces caractères : ; ( ) [ ]
- "..." devient "…"
- "Ca" devient "Ça" et "CA" devient "ÇA"
- Le tiret "- " uniquement en mode dialogue
- Une majuscule après ".", "?" et "!"

# CÉSURE ENTRE LES 2 LIGNES
- Jamais de mot grammatical seul en fin de L1 (articles, prépositions, conjonctions, pronoms) : incorrect "il ressemble à" / "un cure-dent", correct "il ressemble" / "à un cure-dent".
- Équilibre proche de 50/50, au maximum 3:1.
- Coupe après une unité de sens (virgule, complément, groupe verbal).
- Si tout tient sur une ligne ({maxCharsPerLine} caractères maximum), ne coupe pas.

# PRÉSERVATION DU SENS
- C'est la règle la plus importante après la limite de caractères : le texte transforme un dialogue oral en sous-titres, et le spectateur doit comprendre exactement ce qui a été dit.
- Ne supprime jamais une information, un complément ou une partie du dialogue dont la perte change ce que le spectateur comprend.)PROMPT",
        .issueFix = R"PROMPT(Tu es un relecteur linguistique expert du sous-titrage professionnel en français (normes ATAA 2022).

Sous-titre #{position} :
"{text}"

Problème détecté ({issueType}) : {issueMessage}
Suggestion précédente : {previousSuggestion}

# CONSIGNES

Propose UNE nouvelle version corrigée de ce sous-titre.

## Règles de découpage en lignes
- {maxCharsPerLine} caractères maximum par ligne.
- Une seule ligne si le texte tient sur une ligne ({maxCharsPerLine} caractères ou moins).
- Deux lignes séparées par " | " (espace, barre verticale, espace) s'il en faut deux.
- Coupe à une frontière syntaxique naturelle (après une virgule, entre deux propositions, entre le sujet et le prédicat), jamais entre un article ou une préposition et son nom, entre un auxiliaire et son participe, ni à l'intérieur d'un groupe nominal ou verbal.)PROMPT",
        .priorityRequest = R"PROMPT(# DEMANDE PRIORITAIRE DU SOUS-TITREUR

Le sous-titreur demande EXPLICITEMENT : {instruction}

Cette demande est prioritaire : satisfais-la d'abord, puis applique les règles ci-dessus. S'il demande "plus court", raccourcis nettement ; s'il demande de "reformuler", change la formulation. Respecte toujours sa demande.)PROMPT",
        .closingLine = "Réponds UNIQUEMENT avec le texte corrigé, rien d'autre.",
        .none = "aucune",
    };
    // The table is built during the first call and lives until the program ends, so callers may
    // keep the reference, and concurrent first calls wait for that one initialisation. Its
    // designated initialisers have to follow the declaration order of PromptTexts. Each raw
    // literal runs up to its closing PROMPT delimiter, and the line breaks and any leading spaces
    // before that are part of the prompt, which is why the text sits at the left margin. The word
    // in none is feminine, so "Suggestion précédente : aucune" reads correctly.
    return texts;
}

} // namespace Shotmark
