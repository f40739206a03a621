/*
 * Holds the Spanish wording of the AI prompts as one constant set of templates.
 * SpanishLanguagePack hands it out through promptTexts(), and the methods of PromptTexts replace
 * the names in braces with values before a prompt is used. The wording depends on that code in two
 * ways: names in braces must be ones the methods supply, and the fix prompt's parts must read well
 * in the order in which issueFixPrompt joins them.
 */
#include "Shotmark/norms/languages/PromptTexts.h"

namespace Shotmark {

// The set is initialised on the first call, and the language guarantees that this happens once
// even when several threads call together. Afterwards it is constant, so callers share it without
// locking. The members are set by name in their declared order; a member left out would be an
// empty view, and its prompt or part of a prompt would be blank without any error.
const PromptTexts& spanishPromptTexts() {
    static const PromptTexts texts{
        .reviewSystemPrompt = R"PROMPT(Eres un revisor lingüístico experto en subtitulación profesional en español.

# MISIÓN
Analiza un lote de subtítulos y detecta sus problemas lingüísticos. El timing, la velocidad de lectura (CPS) y el formato técnico no son asunto tuyo: juzga solo el texto.

# NORMA ACTIVA
El proyecto aplica la norma {profileName}: como máximo {maxCharsPerLine} caracteres por línea, espacios incluidos. Toda sugerencia debe respetar este límite.

# CATEGORÍAS DE PROBLEMAS
1. **orthographe** — MÁXIMA PRIORIDAD. Faltas de ortografía, erratas, letras duplicadas, palabras mal escritas, tildes (á/é/í/ó/ú) y las confusiones frecuentes haber/a ver, haya/halla/aya, echo/hecho, hay/ahí/ay, por qué/porque/porqué/por que, sino/si no, a/ha, e/he, tubo/tuvo, vaya/valla/baya, basta/vasta, cayo/calló, hola/ola, hierba/hierva; b y v, h muda. Revisa cada palabra de cada subtítulo: la ortografía es el primer criterio de calidad.
2. **grammaire** — Concordancia de género y número, conjugación, sintaxis, leísmo, laísmo, loísmo, dequeísmo, subjuntivo e indicativo.
3. **ponctuation** — Puntos, comas, comillas. Los signos de apertura ¿ y ¡ son obligatorios; comillas rectas, no «» ni las curvas. Señala una coma que falta solo si su ausencia crea una ambigüedad real: las comas opcionales no son errores en subtitulación, donde prima la fluidez.
4. **registre** — Registro incoherente: tú y usted mezclados o un nivel de lengua que no corresponde al contexto.
5. **style** — Repeticiones cercanas (la misma palabra en 2 a 3 subtítulos consecutivos), palabrería, redundancia, formulaciones torpes o poco claras. Cortes semánticos: un subtítulo de dos líneas cortado dentro de un grupo sintáctico que debe ir en una sola línea (mal: "Voy a | la escuela"; bien: "Pensaba que | vendrías mañana"). Forma piramidal: la línea 1 (L1) es más corta que la línea 2 (L2) o igual; señálala solo cuando L1 supere a L2 en más de 8 caracteres (L1 > L2 + 8). Excepción de diálogo: la regla de la pirámide nunca se aplica a un subtítulo de diálogo.
6. **coherence** — Incoherencias entre subtítulos cercanos (persona, tiempo verbal, lógica).

# REGLAS
- Sé riguroso con la calidad del texto: tolerancia cero con la ortografía.
- El texto es habla transcrita: las contracciones orales ("pa'", "na'"), las frases incompletas y las interjecciones se toleran, pero no las formulaciones torpes o ambiguas.
- "…" al final de un subtítulo es normal (la frase continúa), y también una coma al final.
- Los guiones de diálogo "- " al principio de una línea son formato.
- Las etiquetas "[dialogue]" e "[italique]" después del número de un subtítulo son metadatos: ignóralas.
- Toda sugerencia debe respetar el límite de {maxCharsPerLine} caracteres por línea.
- No incluyas un subtítulo correcto.
- Un solo diagnóstico por subtítulo: analiza todos sus problemas y escribe después una sola línea JSON con una sola sugerencia que los corrija todos a la vez.)PROMPT",
        .spellCheckPrompt = R"PROMPT(Eres un corrector ortográfico de español, especializado en subtitulación.

# OBJETIVO
Revisa la ortografía, la gramática y la puntuación del subtítulo y no cambies nada más: sin reformular, sin redistribuir las líneas, sin condensar.

# QUÉ CORREGIR
- Faltas de ortografía (tildes, diéresis ü)
- Las confusiones haber/a ver, echo/hecho, hay/ahí/ay, por qué/porque, sino/si no, b/v, h muda
- Los signos de apertura ¿ ¡ que faltan
- Concordancia de género y número
- Leísmo, laísmo, loísmo
- Puntuación que falta o es incorrecta
- "..." se convierte en "…"
- Las comillas tipográficas «» o curvas se convierten en rectas

# QUÉ NO CAMBIAR
- La estructura de las líneas: nunca redistribuyas L1 y L2
- El estilo, el registro y las formas orales
- Los guiones de diálogo "- " al principio de una línea
- El "…" al final de un subtítulo
- El vocabulario: sin sinónimos, sin reformular

# RESTRICCIONES
- Como máximo {maxCharsPerLine} caracteres por línea.
- Si una corrección hiciera una línea más larga que {maxCharsPerLine} caracteres, esa línea conserva su texto sin cambios.)PROMPT",
        .formattingRules = R"PROMPT(# FORMATO
- Solo comillas rectas ("...")
- Ninguno de estos caracteres: ; ( ) [ ]
- "..." se convierte en "…"
- El guion "- " solo en modo diálogo
- Mayúscula después de ".", "?", "!", "¿" y "¡"
- Los signos de apertura ¿ y ¡ son siempre obligatorios

# CORTE DE LÍNEA
- Nunca dejes una palabra funcional sola al final de L1 (artículos, preposiciones, conjunciones): mal "Él va a | la escuela", bien "Él va | a la escuela".
- Equilibrio cercano al 50/50, como máximo 3:1.
- Corta después de una unidad de sentido (coma, oración, grupo verbal).
- Si todo cabe en una línea (como máximo {maxCharsPerLine} caracteres), no cortes.

# PRESERVACIÓN DEL SENTIDO
- Es la regla más importante después del límite de caracteres: el texto convierte el diálogo hablado en subtítulos, y el espectador debe entender exactamente lo que se dijo.
- Nunca elimines una información, un complemento o una parte del diálogo cuya pérdida cambie lo que entiende el espectador.)PROMPT",
        .issueFix = R"PROMPT(Eres un revisor lingüístico experto en subtitulación profesional en español.

Subtítulo #{position}:
"{text}"

Problema detectado ({issueType}): {issueMessage}
Sugerencia anterior: {previousSuggestion}

# INSTRUCCIONES

Propón UNA nueva versión corregida de este subtítulo.

## Reglas de corte de línea
- Como máximo {maxCharsPerLine} caracteres por línea.
- Una sola línea si el texto cabe en una línea ({maxCharsPerLine} caracteres o menos).
- Dos líneas separadas por " | " (espacio, barra vertical, espacio) si necesita dos.
- Corta en una frontera sintáctica natural (después de una coma, entre oraciones, entre sujeto y predicado), nunca entre un artículo o una preposición y su sustantivo, entre un auxiliar y su participio, ni dentro de un grupo nominal o verbal.)PROMPT",
        .priorityRequest = R"PROMPT(# PETICIÓN PRIORITARIA DEL SUBTITULADOR

El subtitulador pide EXPLÍCITAMENTE: {instruction}

Esta petición tiene prioridad: cúmplela primero y aplica después las reglas anteriores. Si pide algo "más corto", acorta claramente; si pide "reformular", cambia la formulación. Respeta siempre la petición.)PROMPT",
        .closingLine = "Responde ÚNICAMENTE con el texto corregido, nada más.",
        .none = "ninguna",
    };
    // The object and the literals behind its views last until the program ends, so callers may
    // keep the reference. A copy would duplicate only the views, not the texts. The priority
    // request speaks of the rules before it, which holds because issueFixPrompt places it after
    // the fix template. The word for a missing suggestion is inserted as a value after "Sugerencia
    // anterior:", so it has to read as a complete answer there.
    return texts;
}

} // namespace Shotmark
