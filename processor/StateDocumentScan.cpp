#include "processor/StateDocumentScan.h"

namespace
{
    // Only what the parser surely takes alike: ASCII blanks and ASCII name characters. Anything else where
    // markup is read makes the scan refuse.
    bool isSpace (char c) noexcept { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    bool isDigit (char c) noexcept { return c >= '0' && c <= '9'; }
    bool isHexDigit (char c) noexcept { return isDigit (c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

    bool isNameStart (char c) noexcept
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
    }

    bool isNameChar (char c) noexcept
    {
        return isNameStart (c) || isDigit (c) || c == '-' || c == '.';
    }
}

StateDocumentScan::StateDocumentScan (const char* text, size_t length) noexcept
    : p (text), end (text + length)
{
}

bool StateDocumentScan::staysWithin (int maxDepth, int maxNames) noexcept
{
    namesLeft = maxNames;

    if (! skipMisc() || ! at ("<"))
        return false;

    // Each round reads a start tag and what follows it up to the next one; the depth counts the elements open
    // around that start tag, and the tag itself.
    for (int depth = 1; depth <= maxDepth; ++depth)
    {
        switch (readStartTag())
        {
            case Tag::refused:  return false;
            case Tag::open:     break;
            case Tag::empty:
                if (--depth == 0)
                    return true;
                break;
        }

        switch (readContent (depth))
        {
            case Content::refused:    return false;
            case Content::rootEnded:  return true;
            case Content::startTag:   break;
        }
    }

    return false;
}

bool StateDocumentScan::at (std::string_view s) const noexcept
{
    return (size_t) (end - p) >= s.size() && std::string_view (p, s.size()) == s;
}

bool StateDocumentScan::skipPast (std::string_view terminator) noexcept
{
    const auto found = std::string_view (p, (size_t) (end - p)).find (terminator);

    if (found == std::string_view::npos)
        return false;

    p += found + terminator.size();
    return true;
}

// Blanks, comments and processing instructions, where the parser passes over them.
bool StateDocumentScan::skipMisc() noexcept
{
    passedInstruction = false;

    for (;;)
    {
        while (p < end && isSpace (*p))
            ++p;

        if (at ("<!--"))
        {
            p += 4;
            if (! skipPast ("-->"))
                return false;
        }
        else if (at ("<?"))
        {
            p += 2;
            passedInstruction = true;
            if (! skipPast ("?>"))
                return false;
        }
        else
        {
            return true;
        }
    }
}

// The framework's parser takes a name that starts with a digit, a hyphen or a point, which no XML name does,
// and then fails its own check on it: such a document is none of ours.
bool StateDocumentScan::skipName() noexcept
{
    if (p == end || ! isNameStart (*p) || --namesLeft < 0)
        return false;

    while (p < end && isNameChar (*p))
        ++p;

    return true;
}

bool StateDocumentScan::skipDigits (bool hex, int maxDigits) noexcept
{
    const auto start = p;

    while (p < end && p - start <= maxDigits && (hex ? isHexDigit (*p) : isDigit (*p)))
        ++p;

    return p > start && p - start <= maxDigits;
}

// The parser's own limits: eight hexadecimal or twelve decimal digits.
bool StateDocumentScan::skipReference() noexcept
{
    for (auto named : { std::string_view ("&amp;"), std::string_view ("&lt;"), std::string_view ("&gt;"),
                        std::string_view ("&quot;"), std::string_view ("&apos;") })
    {
        if (at (named))
        {
            p += named.size();
            return true;
        }
    }

    if (at ("&#x") || at ("&#X"))
    {
        p += 3;
        if (! skipDigits (true, 8))
            return false;
    }
    else if (at ("&#"))
    {
        p += 2;
        if (! skipDigits (false, 12))
            return false;
    }
    else
    {
        return false;
    }

    if (! at (";"))
        return false;

    ++p;
    return true;
}

// Text up to the given character, or to the end.
bool StateDocumentScan::skipCharactersUpTo (char stop) noexcept
{
    while (p < end && *p != stop)
    {
        if (*p != '&')
            ++p;
        else if (! skipReference())
            return false;
    }

    return true;
}

// From the "<" of a start tag to past its end.
StateDocumentScan::Tag StateDocumentScan::readStartTag() noexcept
{
    ++p;

    if ((p == end || ! isNameChar (*p)) && ! skipMisc())
        return Tag::refused;

    if (! skipName())
        return Tag::refused;

    for (;;)
    {
        if (! skipMisc())
            return Tag::refused;

        if (at ("/>"))
        {
            p += 2;
            return Tag::empty;
        }

        if (at (">"))
        {
            ++p;
            return Tag::open;
        }

        if (! skipName() || ! skipMisc() || ! at ("="))
            return Tag::refused;

        ++p;

        if (! skipMisc() || ! (at ("\"") || at ("'")))
            return Tag::refused;

        const auto quote = *p++;

        if (! skipCharactersUpTo (quote) || p == end)
            return Tag::refused;

        ++p;
    }
}

// From inside an element to the "<" of the next start tag, through the close tags on the way.
StateDocumentScan::Content StateDocumentScan::readContent (int& depth) noexcept
{
    for (;;)
    {
        // Text after an instruction in an element sets the parser going back and forth for ever: it passes
        // over the instruction, finds text, goes back to read the text from where it began, and stops at once
        // at the instruction's "<".
        if (! skipMisc() || p == end || (passedInstruction && *p != '<'))
            return Content::refused;

        if (at ("</"))
        {
            if (! skipPast (">"))
                return Content::refused;

            if (--depth == 0)
                return Content::rootEnded;
        }
        else if (at ("<![CDATA["))
        {
            p += 9;
            if (! skipPast ("]]>"))
                return Content::refused;
        }
        else if (at ("<"))
        {
            return Content::startTag;
        }
        else if (! skipCharactersUpTo ('<'))
        {
            return Content::refused;
        }
    }
}
