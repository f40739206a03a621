#pragma once

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

// Reading helpers over pugixml nodes for documents from other tools.
class XmlNodes {
public:
    // The part of a qualified name after its prefix.
    static std::string_view localName(std::string_view qualifiedName);
    static std::optional<std::string_view> attribute(const pugi::xml_node& node, const char* name);
    // All text below the node (text and CDATA of every descendant), in document order, leaving out
    // the elements whose local name is `leftOut` with all they hold.
    static std::string textContent(const pugi::xml_node& node, std::string_view leftOut);
    // How many levels of elements lie below `root` (0 when it holds none).
    static std::size_t depth(const pugi::xml_node& root);
    // How many nodes lie below `root`, at any depth.
    static std::size_t nodeCount(const pugi::xml_node& root);
    // Every element below `root` at any depth whose local name is `name`, in document order.
    static std::vector<pugi::xml_node> elementsNamed(const pugi::xml_node& root, const char* localName);

    // Every node below `root` in document order, without recursion: documents from outside may nest
    // very deeply. `enter(node)` says whether to walk into what the node holds; `leave(node)` follows
    // once the node and all it holds are done, for every node entered or not.
    template <class Enter, class Leave>
    static void walk(const pugi::xml_node& root, Enter&& enter, Leave&& leave) {
        pugi::xml_node current = root.first_child();
        while (current) {
            if (enter(current) && current.first_child()) {
                current = current.first_child();
                continue;
            }
            current = leavingUpward(current, root, leave);
        }
    }

private:
    // Leaves `current` and each ancestor whose last child it ends; the next node to enter, or an
    // empty node at the end of the walk.
    template <class Leave>
    static pugi::xml_node leavingUpward(pugi::xml_node current, const pugi::xml_node& root, Leave& leave) {
        while (current != root) {
            leave(current);
            if (current.next_sibling()) return current.next_sibling();
            current = current.parent();
        }
        return {};
    }
};

} // namespace Shotmark
