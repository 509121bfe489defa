#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A fault in a content file. Its text begins with the file and the line.
class ContentError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A piece of a YAML file that knows where it came from. Asking it for what it is not throws `ContentError`.
/// The nodes of a content file last for the run.
class Node {
public:
    enum class Kind { Null, Scalar, List, Map };

    static Node Parse(std::string_view text, std::string fileName);

    bool IsNull() const { return _kind == Kind::Null; }
    bool IsScalar() const { return _kind == Kind::Scalar; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    const std::string& AsString() const;
    bool AsBool() const;
    int AsInt() const;
    /// Takes `inf` and `-inf`, but never gives NaN.
    float AsFloat() const;
    bool IsNumber() const;

    /// A list's items. Null has none, and anything else counts as a list of itself alone.
    std::span<const Node> Items() const;
    /// A map's values, in the file's order; each knows its `Key`. Null has none.
    std::span<const Node> Entries() const;
    const std::string& Key() const { return _key; }

    /// A map's value, or null.
    const Node* Find(std::string_view key) const;
    /// A map's value, which must be there.
    const Node& At(std::string_view key) const;
    /// Fails on the first key that is none of these.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// A scalar that reports this node's place: for reading a piece of a longer text.
    Node WithText(std::string text) const;

    /// "file:line".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;

    /// Runs `read`, and puts this node's place before any fault that it reports.
    template <class Read>
    decltype(auto) Blaming(Read read) const {
        try {
            return read();
        } catch (const ContentError& error) {
            Fail(error.what());
        }
    }

private:
    friend class NodeBuilder;

    Kind _kind = Kind::Null;
    int _line = 0;
    std::shared_ptr<const std::string> _file;
    std::string _key;
    std::string _text;
    std::vector<Node> _children;
};
