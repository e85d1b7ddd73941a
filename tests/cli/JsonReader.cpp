// A strict reader of the JSON lines that convertor-cli writes.
#include "JsonReader.h"

namespace {

// A recursive descent parser with one cursor, m_At, that the methods move forward as they accept
// text; the first mistake throws, so no method returns a partial value. The cursor stays at or
// before the end of the text. The text is held by reference and must outlive the reader.
class TReader {
public:
    explicit TReader(const std::string& text) : m_Text(text) {}

    TJsonValue Document() {
        TJsonValue value = Value();
        Space();
        // Whatever a value leaves unread is caught here: "1.5" is read as the integer 1 and then
        // fails at the dot, as does a second value on the same line.
        if (m_At != m_Text.size())
            Fail("text after the value");
        return value;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error("not JSON at " + std::to_string(m_At) + ": " + what + " in " +
                                 m_Text);
    }

    void Space() {
        while (m_At < m_Text.size() && (m_Text[m_At] == ' ' || m_Text[m_At] == '\t' ||
                                        m_Text[m_At] == '\n' || m_Text[m_At] == '\r'))
            ++m_At;
    }

    // Skips white space and consumes `c` if it comes next. When it does not, the white space stays
    // skipped, which is harmless because it means nothing between tokens.
    bool Take(char c) {
        Space();
        if (m_At < m_Text.size() && m_Text[m_At] == c) {
            ++m_At;
            return true;
        }
        return false;
    }

    void Expect(char c) {
        if (!Take(c))
            Fail(std::string("expected '") + c + "'");
    }

    // Unlike Take, this skips no white space first, which Escape relies on: the two halves of a
    // surrogate pair must touch.
    bool Word(const std::string& word) {
        if (m_Text.compare(m_At, word.size(), word) != 0)
            return false;
        m_At += word.size();
        return true;
    }

    // The first character decides the kind. Object, Array and String are entered with the cursor
    // still on their opening character. For "null" the branch is empty, since a new TJsonValue is
    // already of kind Null.
    TJsonValue Value() {
        Space();
        TJsonValue value;
        if (m_At >= m_Text.size())
            Fail("no value");
        const char c = m_Text[m_At];
        if (c == '{')
            return Object();
        if (c == '[')
            return Array();
        if (c == '"') {
            value.kind = TJsonValue::TKind::Text;
            value.text = String();
        } else if (Word("null")) {
        } else if (Word("true") || Word("false")) {
            value.kind = TJsonValue::TKind::Flag;
            // Word has moved past the literal, so its last two letters tell which it was: "true"
            // ends in "ue", "false" in "se".
            value.flag = m_Text[m_At - 1] == 'e' && m_Text[m_At - 2] == 'u';
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            value.kind = TJsonValue::TKind::Number;
            value.number = Integer();
        } else {
            Fail("no value");
        }
        return value;
    }

    // Reads whole numbers only; a fraction or exponent is left unread and makes the caller fail.
    std::int64_t Integer() {
        const bool negative = m_Text[m_At] == '-';
        if (negative)
            ++m_At;
        const std::size_t start = m_At;
        std::int64_t number = 0;
        while (m_At < m_Text.size() && m_Text[m_At] >= '0' && m_Text[m_At] <= '9')
            number = number * 10 + (m_Text[m_At++] - '0');
        // No digits at all, as in "-", is refused, and so is a leading zero: "0" passes, but "01"
        // has a 0 at the start and a length of 2.
        if (m_At == start || (m_Text[start] == '0' && m_At - start > 1))
            Fail("a malformed number");
        return negative ? -number : number;
    }

    TJsonValue Object() {
        TJsonValue value;
        value.kind = TJsonValue::TKind::Object;
        Expect('{');
        if (Take('}'))
            return value;
        // After a comma the loop demands another key, so a trailing comma as in {"a":1,} fails at
        // the closing brace.
        do {
            Space();
            if (m_At >= m_Text.size() || m_Text[m_At] != '"')
                Fail("a key that is no string");
            const std::string key = String();
            // Checked before the value is read, since the assignment below would silently replace
            // the earlier member.
            if (value.members.count(key) != 0)
                Fail("the key " + key + " twice");
            Expect(':');
            value.members[key] = Value();
        } while (Take(','));
        Expect('}');
        return value;
    }

    TJsonValue Array() {
        TJsonValue value;
        value.kind = TJsonValue::TKind::Array;
        Expect('[');
        if (Take(']'))
            return value;
        // After a comma Value must find something, so "[1,]" fails with "no value" at the bracket.
        do
            value.items.push_back(Value());
        while (Take(','));
        Expect(']');
        return value;
    }

    unsigned Hex4() {
        if (m_At + 4 > m_Text.size())
            Fail("a cut \\u escape");
        unsigned unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = m_Text[m_At++];
            unit <<= 4;
            if (c >= '0' && c <= '9')
                unit |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f')
                unit |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                unit |= unsigned(c - 'A' + 10);
            else
                Fail("a bad hex digit");
        }
        return unit;
    }

    // Splits the code point into groups of six bits from the low end, with the rest in the lead
    // byte. U+20AC takes the third branch and gives E2 82 AC.
    static void AppendUtf8(std::string& text, char32_t c) {
        if (c < 0x80) {
            text += char(c);
        } else if (c < 0x800) {
            text += char(0xC0 | (c >> 6));
            text += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            text += char(0xE0 | (c >> 12));
            text += char(0x80 | ((c >> 6) & 0x3F));
            text += char(0x80 | (c & 0x3F));
        } else {
            text += char(0xF0 | (c >> 18));
            text += char(0x80 | ((c >> 12) & 0x3F));
            text += char(0x80 | ((c >> 6) & 0x3F));
            text += char(0x80 | (c & 0x3F));
        }
    }

    void Escape(std::string& text) {
        const char c = m_Text[m_At++];
        // The two strings run in parallel: the letter after the backslash at index i in the first
        // stands for the character at index i in the second. "n" is at 5 in one, the line feed at
        // 5 in the other.
        const std::string simple = "\"\\/bfnrt";
        const std::string meant = "\"\\/\b\f\n\r\t";
        if (const std::size_t i = simple.find(c); i != std::string::npos) {
            text += meant[i];
            return;
        }
        if (c != 'u')
            Fail("a bad escape");
        const unsigned unit = Hex4();
        // This range must be tested before the general one for low surrogates below, which would
        // refuse it. 0xDCE9 gives the single byte 0xE9, appended raw, so the resulting text need
        // not be valid UTF-8.
        if (unit >= 0xDC80 && unit <= 0xDCFF) {
            text += char(unit - 0xDC00);
        } else if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (!Word("\\u"))
                Fail("a lone high surrogate");
            const unsigned low = Hex4();
            if (low < 0xDC00 || low > 0xDFFF)
                Fail("a high surrogate without its low one");
            AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            Fail("a lone low surrogate that stands for no byte");
        } else {
            AppendUtf8(text, unit);
        }
    }

    // The length of the raw UTF-8 character at m_At: JSON text is UTF-8.
    std::size_t Utf8Length() {
        // Gives 0 past the end of the text. As 0 is no continuation byte, a character cut off by
        // the end fails the loop below without a separate length check.
        const auto byte = [&](std::size_t i) {
            return i < m_Text.size() ? static_cast<unsigned char>(m_Text[i]) : 0u;
        };
        const unsigned lead = byte(m_At);
        // 0xC0 and 0xC1 could only begin overlong forms, and bytes above 0xF4 only code points
        // past U+10FFFF, so they get 0 like a stray continuation byte.
        const std::size_t length = lead < 0x80                    ? 1
                                   : lead >= 0xC2 && lead <= 0xDF ? 2
                                   : lead >= 0xE0 && lead <= 0xEF ? 3
                                   : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                                  : 0;
        if (length == 0)
            Fail("a byte that is not UTF-8");
        for (std::size_t i = 1; i < length; ++i)
            if ((byte(m_At + i) & 0xC0) != 0x80)
                Fail("a cut UTF-8 character");
        // For these four lead bytes the second byte has a narrower range. ED B3 80, for example,
        // has the right shape, but B3 is above 9F, so it is an encoded surrogate.
        if ((lead == 0xE0 && byte(m_At + 1) < 0xA0) || (lead == 0xED && byte(m_At + 1) > 0x9F) ||
            (lead == 0xF0 && byte(m_At + 1) < 0x90) || (lead == 0xF4 && byte(m_At + 1) > 0x8F))
            Fail("an overlong form, a surrogate or a code point past U+10FFFF");
        return length;
    }

    std::string String() {
        // Steps over the opening quote, which the caller has already seen there.
        ++m_At;
        std::string text;
        for (;;) {
            if (m_At >= m_Text.size())
                Fail("an unended string");
            const char c = m_Text[m_At];
            if (c == '"') {
                ++m_At;
                return text;
            }
            // JSON wants these escaped. 0x7F is allowed raw and passes here, so a test that
            // forbids it has to look at the line itself.
            if (static_cast<unsigned char>(c) < 0x20)
                Fail("a control character in a string");
            if (c == '\\') {
                ++m_At;
                if (m_At >= m_Text.size())
                    Fail("a cut escape");
                Escape(text);
            } else {
                const std::size_t length = Utf8Length();
                text.append(m_Text, m_At, length);
                m_At += length;
            }
        }
    }

    const std::string& m_Text;
    std::size_t m_At = 0;
};

} // namespace

// Throws rather than returning a Null value, so a test cannot mistake an absent member for one
// written as null.
const TJsonValue& TJsonValue::operator[](const std::string& key) const {
    const auto found = members.find(key);
    if (kind != TKind::Object || found == members.end())
        throw std::runtime_error("no member " + key);
    return found->second;
}

TJsonValue ReadJson(const std::string& line) {
    return TReader(line).Document();
}
