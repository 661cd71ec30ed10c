// Parsing for the record reader (RecordReader.h): simdjson fills its tape, and the
// texts and raw values the reader takes out of it.
#include "foundation/Record.h"
#include "foundation/ShortTexts.h"

#include <simdjson.h>

#include <bit>
#include <cstdint>
#include <type_traits>
#include <cstring>
#include <vector>

namespace rummy::json::detail {
namespace {

simdjson::dom::parser& threadParser()
{
    // One parser per thread keeps its buffers between parses.
    thread_local simdjson::dom::parser parser;
    return parser;
}

// The text copied into a reused buffer with the padding the parser reads past the end.
const char* paddedCopy(const char* data, std::size_t size)
{
    thread_local std::vector<char> buffer;
    if (buffer.size() < size + simdjson::SIMDJSON_PADDING)
        buffer.resize(size + simdjson::SIMDJSON_PADDING);
    std::memcpy(buffer.data(), data, size);
    std::memset(buffer.data() + size, 0, simdjson::SIMDJSON_PADDING);
    return buffer.data();
}

static_assert(Tape::kPayloadMask == simdjson::internal::JSON_VALUE_MASK
              && Tape::kCountMask == simdjson::internal::JSON_COUNT_MASK);

// Raw values go through the parser's own writer, which needs an element.
simdjson::dom::element elementAt(const Tape& tape, std::size_t i)
{
    static_assert(sizeof(simdjson::dom::element) == sizeof(simdjson::internal::tape_ref)
                  && std::is_trivially_copyable_v<simdjson::dom::element>
                  && std::is_trivially_copyable_v<simdjson::internal::tape_ref>);
    const auto* doc = static_cast<const simdjson::dom::document*>(tape.document);
    return std::bit_cast<simdjson::dom::element>(simdjson::internal::tape_ref(doc, i));
}

} // namespace

bool parseTape(const char* data, std::size_t size, Tape& tape, QString* error)
{
    simdjson::dom::parser& parser = threadParser();
    simdjson::dom::element doc;
    const auto code = parser.parse(paddedCopy(data, size), size, false).get(doc);
    if (code != simdjson::SUCCESS) {
        if (error)
            *error = QString::fromUtf8(simdjson::error_message(code));
        return false;
    }
    tape = Tape{parser.doc.tape.get(), parser.doc.string_buf.get(), &parser.doc, &ShortTexts::forThisThread()};
    return true;
}

void topLevelMismatch(QString* error)
{
    if (error)
        *error = QStringLiteral("top-level JSON value has another type");
}

void readLongText(const char* bytes, std::uint32_t size, QString& out)
{
    out = QString::fromUtf8(bytes, qsizetype(size));
}

void readRaw(const Tape& tape, std::size_t i, Raw& out)
{
    const std::string text = simdjson::minify(elementAt(tape, i));
    out.text = QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace rummy::json::detail
