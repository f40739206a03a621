/*
 * Holds the fixed table of names, base addresses and models for each provider kind, as one switch
 * per question. The views point to string literals and the model lists are function statics, so
 * callers may keep what they get without copying it.
 */
#include "Shotmark/ai/AIProviderPresets.h"

namespace Shotmark {

std::string_view displayName(AIProviderKind kind) {
    switch (kind) {
    case AIProviderKind::anthropic:
        return "Anthropic (Claude)";
    case AIProviderKind::openai:
        return "OpenAI";
    case AIProviderKind::mistral:
        return "Mistral";
    case AIProviderKind::groq:
        return "Groq";
    case AIProviderKind::openrouter:
        return "OpenRouter";
    case AIProviderKind::ollama:
        return "Ollama (local)";
    case AIProviderKind::custom:
        return "Personnalisé";
    }
    return {};
}

// Some addresses carry a path, such as "/openai" for Groq and "/api" for OpenRouter, so code that
// builds a request address must append to it and not replace it. Ollama's is plain http because it
// stays on this machine.
std::string_view defaultBaseURL(AIProviderKind kind) {
    switch (kind) {
    case AIProviderKind::anthropic:
        return "https://api.anthropic.com";
    case AIProviderKind::openai:
        return "https://api.openai.com";
    case AIProviderKind::mistral:
        return "https://api.mistral.ai";
    case AIProviderKind::groq:
        return "https://api.groq.com/openai";
    case AIProviderKind::openrouter:
        return "https://openrouter.ai/api";
    case AIProviderKind::ollama:
        return "http://127.0.0.1:11434";
    case AIProviderKind::custom:
        return "";
    }
    return {};
}

// The lists are built once, on the first call, and shared by later ones. Order matters, as the
// first entry is the one selected on a change of provider; for `anthropic` it is also the modelID
// a default AIProviderConfig starts with.
const std::vector<AIModel>& models(AIProviderKind kind) {
    static const std::vector<AIModel> anthropic{
        {"claude-sonnet-4-6", "Sonnet (recommandé)"},
        {"claude-haiku-4-5-20251001", "Haiku (économique)"},
    };
    static const std::vector<AIModel> openai{
        {"gpt-4o", "GPT-4o (recommandé)"},
        {"gpt-4o-mini", "GPT-4o mini (économique)"},
        {"gpt-4.1", "GPT-4.1"},
        {"gpt-4.1-mini", "GPT-4.1 mini"},
    };
    static const std::vector<AIModel> mistral{
        {"mistral-large-latest", "Mistral Large"},
        {"mistral-small-latest", "Mistral Small"},
    };
    static const std::vector<AIModel> groq{
        {"llama-3.3-70b-versatile", "Llama 3.3 70B"},
        {"llama-3.1-8b-instant", "Llama 3.1 8B (rapide)"},
    };
    // These ids name the vendor before the slash, unlike the ids of the same models in the other
    // lists.
    static const std::vector<AIModel> openrouter{
        {"anthropic/claude-sonnet-4-6", "Claude Sonnet 4.6 (recommandé)"},
        {"anthropic/claude-haiku-4-5-20251001", "Claude Haiku 4.5"},
        {"openai/gpt-4o", "GPT-4o"},
        {"google/gemini-2.5-pro-preview", "Gemini 2.5 Pro"},
        {"mistralai/mistral-large-latest", "Mistral Large"},
    };
    static const std::vector<AIModel> ollama{
        {"llama3.1", "Llama 3.1"},
        {"mistral", "Mistral"},
        {"qwen2.5", "Qwen 2.5"},
    };
    // Shared empty list for `custom`, whose model is typed by the user. Callers must check for
    // emptiness before taking a first entry.
    static const std::vector<AIModel> none;
    switch (kind) {
    case AIProviderKind::anthropic:
        return anthropic;
    case AIProviderKind::openai:
        return openai;
    case AIProviderKind::mistral:
        return mistral;
    case AIProviderKind::groq:
        return groq;
    case AIProviderKind::openrouter:
        return openrouter;
    case AIProviderKind::ollama:
        return ollama;
    case AIProviderKind::custom:
        return none;
    }
    return none;
}

} // namespace Shotmark
