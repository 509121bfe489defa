/*
 * Turns YAML text into a tree of nodes that remember their file and line, and reads typed values
 * out of it. Parse feeds the library's events to NodeBuilder, which keeps unfinished lists and
 * maps on a stack and hangs each finished node on the one that encloses it. The reading methods
 * check the node's kind and end in Fail, which throws a ContentError naming the place.
 */
#include "platform/content/Node.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

/// Makes nodes straight from the parser's events, which is several times quicker than going through the library's tree.
class NodeBuilder final : public YAML::EventHandler {
public:
    // The name is kept in `root`, and Make passes the pointer on, so the nodes of a file share one
    // string.
    explicit NodeBuilder(std::string fileName) {
        root._file = std::make_shared<const std::string>(std::move(fileName));
    }

    Node Make(Node::Kind kind, const YAML::Mark& mark) const {
        Node node;
        node._kind = kind;
        node._file = root._file;
        // The library counts lines from 0 and gives -1 for an unknown place; these become 1 and 1.
        node._line = std::max(mark.line, 0) + 1;
        return node;
    }

    Node root;

private:
    /// Aliases of aliases could otherwise make a small file fill the memory.
    static constexpr std::size_t MOST_ALIASED_NODES = 200'000;

    // A list or map whose end has not been reached. In a map, `key` holds the key that still waits
    // for its value.
    struct Open {
        Node node;
        YAML::anchor_t anchor;
        std::optional<Node> key;
    };

    void OnDocumentStart(const YAML::Mark& mark) override {
        // The first document sets the flag, so a second one in the same text is refused.
        if (std::exchange(_started, true))
            Make(Node::Kind::Null, mark).Fail("unexpected text after the end of the document");
    }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Make(Node::Kind::Null, mark), anchor); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto found = _anchors.find(anchor);
        // An anchor is recorded when its node is complete, so an alias inside its own anchor is
        // not found. The total runs over the whole text: two aliases of a list of three scalars
        // add 4 each, making 8.
        if (found == _anchors.end() || (_aliasedNodes += Count(found->second)) > MOST_ALIASED_NODES)
            Make(Node::Kind::Null, mark).Fail("this alias is circular or too large");
        Add(found->second, YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Node node = Make(Node::Kind::Scalar, mark);
        node._text = text;
        Add(std::move(node), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        _open.push_back({Make(Node::Kind::List, mark), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        _open.push_back({Make(Node::Kind::Map, mark), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    void Close() {
        // The node has to leave the stack before Add runs, because Add takes the top of the stack
        // as the parent.
        Open closed = std::move(_open.back());
        _open.pop_back();
        closed.node._children.shrink_to_fit();
        Add(std::move(closed.node), closed.anchor);
    }

    void Add(Node node, YAML::anchor_t anchor) {
        // The copy is taken before the node gets a key, so an alias can stand under a different
        // key.
        if (anchor != YAML::NullAnchor)
            _anchors[anchor] = node;
        if (_open.empty()) {
            root = std::move(node);
            return;
        }

        Open& parent = _open.back();
        // A map's events alternate between key and value. For `hp: 5` the scalar `hp` is set aside
        // first; then `5` arrives and is stored as a child with key `hp` and text `5`. AsString
        // refuses a list or map as a key.
        if (parent.node.IsMap()) {
            if (!parent.key) {
                if (parent.node.Find(node.AsString()))
                    node.Fail(fmt::format("'{}' is given twice", node._text));
                parent.key = std::move(node);
                return;
            }
            node._key = std::move(parent.key->_text);
            // The child takes the line of its key, so a fault in a list that begins below its key
            // is reported where the key stands.
            node._line = parent.key->_line;
            parent.key.reset();
        }
        parent.node._children.push_back(std::move(node));
    }

    static std::size_t Count(const Node& node) {
        std::size_t count = 1;
        for (const Node& child : node._children)
            count += Count(child);
        return count;
    }

    std::vector<Open> _open;
    std::map<YAML::anchor_t, Node> _anchors;
    std::size_t _aliasedNodes = 0;
    bool _started = false;
};

namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    // std::from_chars does not accept a leading plus, so `+5` is read as `5`.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole text: `12px` stops early and is refused, as are empty text
    // and numbers out of range, such as 3000000000 for an int.
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && !std::isnan(number) ? std::optional(number) : std::nullopt;
}

} // namespace

Node Node::Parse(std::string_view text, std::string fileName) {
    NodeBuilder builder(std::move(fileName));
    // Text without a document sends no node, so this null root is what Parse returns for it.
    builder.root = builder.Make(Kind::Null, YAML::Mark());
    std::istringstream stream{std::string(text)};
    try {
        YAML::Parser parser(stream);
        // The loop goes on after the first document so that a second one reaches OnDocumentStart
        // and fails there.
        while (parser.HandleNextDocument(builder)) {
        }
    } catch (const YAML::Exception& error) {
        builder.Make(Kind::Null, error.mark).Fail(error.msg);
    }
    return std::move(builder.root);
}

// A null node gives empty text here, so AsBool, AsInt and AsFloat refuse it with their own
// messages.
const std::string& Node::AsString() const {
    if (IsList() || IsMap())
        Fail(_key.empty() ? "expected a single value" : fmt::format("expected a single value for '{}'", _key));
    return _text;
}

bool Node::AsBool() const {
    // AsString must come first, since it rejects lists and maps before `_text` is used. Spellings
    // such as `True` or `yes` are refused.
    if (AsString() != "true" && _text != "false")
        Fail(fmt::format("expected true or false, not '{}'", _text));
    return _text == "true";
}

int Node::AsInt() const {
    if (const std::optional<int> number = ParseNumber<int>(AsString()))
        return *number;
    Fail(fmt::format("expected a whole number, not '{}'", _text));
}

float Node::AsFloat() const {
    if (const std::optional<float> number = ParseNumber<float>(AsString()))
        return *number;
    Fail(fmt::format("expected a number, not '{}'", _text));
}

bool Node::IsNumber() const {
    return IsScalar() && ParseNumber<float>(_text);
}

// A scalar or a map counts as a list of one, itself, and null as an empty list. The span points
// into this node and lasts no longer than it does.
std::span<const Node> Node::Items() const {
    return IsList() || IsNull() ? std::span<const Node>(_children) : std::span<const Node>(this, 1);
}

// Null counts as an empty map, so a key with nothing after it has no entries; Find then gives
// null, while on a list or scalar it fails.
std::span<const Node> Node::Entries() const {
    if (!IsMap() && !IsNull())
        Fail(IsList() ? "expected a map, not a list" : fmt::format("expected a map, not '{}'", _text));
    return _children;
}

const Node* Node::Find(std::string_view key) const {
    for (const Node& entry : Entries())
        if (entry._key == key)
            return &entry;
    return nullptr;
}

const Node& Node::At(std::string_view key) const {
    if (const Node* entry = Find(key))
        return *entry;
    Fail(fmt::format("'{}' is missing", key));
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Node& entry : Entries())
        if (std::ranges::find(keys, entry._key) == keys.end())
            entry.Fail(fmt::format("unknown key '{}'", entry._key));
}

// File, line and key are kept, so a fault in the new text is still reported at this node's place.
// Children are not carried over.
Node Node::WithText(std::string text) const {
    Node node;
    node._kind = Kind::Scalar;
    node._file = _file;
    node._line = _line;
    node._key = _key;
    node._text = std::move(text);
    return node;
}

std::string Node::Where() const {
    // A node that was not made by a builder may have no file, and shows `?` instead.
    return fmt::format("{}:{}", _file ? *_file : "?", _line);
}

void Node::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}: {}", Where(), message));
}
