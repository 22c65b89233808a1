#pragma once
// Text helpers shared by every reader and by the screens. Text is UTF-8 in std::string.
#include <cstddef>
#include <string>
#include <string_view>

namespace brujula {

// Keeps at most `capacity` characters. The capacities of the data files' cells count characters (one byte
// each in their Latin-1), so this is the cut every cell, slot and print line makes.
std::string CutChars(std::string_view text, std::size_t capacity);
// Keeps at most `capacity` bytes; only for limits that count bytes (a file name). The cut may fall inside
// a character.
std::string CutBytes(std::string_view text, std::size_t capacity);

// Latin-1 bytes 0x80-0xFF become their two-byte UTF-8 form; other bytes are kept.
std::string Latin1ToUtf8(std::string_view latin1);

// Removes the blanks (0x20) at the end; a tab or any other character stops the removal.
std::string TrimTrailingSpaces(std::string_view text);

// Removes blanks at both ends.
std::string TrimBlanks(std::string_view text);

// n-1 copies of ch, at most 80 characters; n <= 1 gives the empty text.
std::string RepeatChar(int n, char ch);

// True when every character is a blank, also for the empty text.
bool IsBlank(std::string_view text);

// Appends w-1 blanks and keeps the first w UTF-8 characters.
std::string PadToWidth(std::string_view utf8, int width);
// PadToWidth(Latin1ToUtf8(latin1), width) in one pass: every Latin-1 byte is one character.
std::string Latin1ToUtf8Padded(std::string_view latin1, int width);

// Number of UTF-8 characters (lead bytes) in the text.
std::size_t Utf8Length(std::string_view utf8);

// The first `count` UTF-8 characters.
std::string Utf8Left(std::string_view utf8, std::size_t count);

// Characters from position `from` (1-based) on, at most `count` of them; counted in UTF-8 characters.
std::string Utf8Mid(std::string_view utf8, std::size_t from, std::size_t count);

// Drops an incomplete UTF-8 sequence at the end (left by a byte cut) so that a display shows no replacement
// character.
std::string DropIncompleteTail(std::string_view utf8);

// True when one of the first n integers of list equals value.
bool ContainsValue(const int* list, int n, int value);

// Columns `from` to `to` (1-based, inclusive) of a raw line; missing columns are simply absent.
std::string_view Columns(std::string_view line, std::size_t from, std::size_t to);

// Reads a whole decimal integer after trimming blanks (an optional sign allowed); false when it is not one.
bool ParseInt(std::string_view text, int& value);
// Reads a number field of fixed columns: digits only, right-aligned (leading blanks allowed); a sign, a
// trailing or an embedded blank makes it invalid.
bool ParseNumberField(std::string_view text, int& value);

// The key that orders texts alphabetically as Catalan, Galician, Basque and Castilian dictionaries do at
// their first level: letters without accents or case, ç as c, ñ after n, and the middle dot of l·l, the
// hyphen, the apostrophe and the full stop left out.
std::string AlphabeticalKey(std::string_view utf8);
// a before b in that order; texts of the same key by their bytes, so that the order is total.
bool AlphabeticallyBefore(std::string_view a, std::string_view b);

}  // namespace brujula
