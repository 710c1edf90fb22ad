#pragma once

#include <cstddef>
#include <string_view>

// Walks a state document's text, before the framework parses it, to tell whether the text stays within a depth
// of nesting and a count of names. Made by the preset manager for each state it is asked to read.
//
// The framework's parser descends once per open element, so a deep enough document overflows the stack; and
// it keeps every tag and attribute name in one sorted pool, where each new name costs time growing with the
// pool, so a document of many names takes time growing with the square of their number. The walk reads the
// text the way that parser does: markup only where it sees markup (not in quoted values, comments, CDATA
// sections and processing instructions, the declaration among them), names after a gap following "<",
// comments between attributes, close tags that end at the first ">" whatever they name, and nothing after the
// root's end. What it cannot be sure to read alike it refuses: markup declarations, references other than the
// five named ones and numbered characters (the parser reads a reference it does not know as markup), and start
// tags that are not names with quoted values; and text after a processing instruction inside an element, on
// which the parser never ends. A document the plug-in writes holds none of these.
class StateDocumentScan
{
public:
    // The text as the parser takes it: UTF-8, ending at the length.
    StateDocumentScan (const char* text, size_t length) noexcept;

    // True when the root element ends within the depth and the count of names; false when the text goes
    // beyond either, or is refused. Time linear in the length.
    bool staysWithin (int maxDepth, int maxNames) noexcept;

private:
    enum class Tag { open, empty, refused };
    enum class Content { startTag, rootEnded, refused };

    bool at (std::string_view s) const noexcept;
    bool skipPast (std::string_view terminator) noexcept;
    bool skipMisc() noexcept;
    bool skipName() noexcept;
    bool skipDigits (bool hex, int maxDigits) noexcept;
    bool skipReference() noexcept;
    bool skipCharactersUpTo (char stop) noexcept;
    Tag readStartTag() noexcept;
    Content readContent (int& depth) noexcept;

    const char* p;
    const char* const end;
    int namesLeft = 0;
    bool passedInstruction = false;
};
