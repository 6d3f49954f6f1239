// A load that cannot get the memory it asks for refuses the file with a
// message and leaves the document alone. The failure is injected: this
// binary's operator new throws std::bad_alloc for the sizes a test names.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "OpenedDocument.h"
#include "document/DataFile.h"
#include "document/ZorvexDoc.h"
#include "platform/MessageSink.h"

namespace {

// Allocations of at least `from` and below `to` bytes fail while armed.
std::atomic<size_t> g_failFrom{0};
std::atomic<size_t> g_failTo{0};

void* Allocate(size_t size) {
    if (size >= g_failFrom.load() && size < g_failTo.load()) throw std::bad_alloc();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

// Arms the failure for the sizes [from, to) while it lives.
class FailingAllocations {
public:
    FailingAllocations(size_t from, size_t to) {
        g_failFrom = from;
        g_failTo = to;
    }
    ~FailingAllocations() { g_failTo = 0; }
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;
};

}  // namespace

// Every plain form goes through malloc and free, so allocations and releases
// stay paired whichever form made them.
void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

using namespace zorvex;

namespace {

class DataFileMemory : public testing::Test {
protected:
    void SetUp() override {
        m_path = (std::filesystem::temp_directory_path() / ("memory-" + std::to_string(::getpid()) + ".vdl")).string();
    }
    void TearDown() override { std::filesystem::remove(m_path); }

    std::string m_path;
};

}  // namespace

// The read's buffer, and a long text of the parse, cannot be had: the file
// is refused with a message, the document keeps its values, path, title
// and modified flag, and with the memory back the same file loads.
TEST_F(DataFileMemory, AnAllocationThatFailsRefusesTheFile) {
    constexpr size_t kTextLength = 300000;
    CZorvexDoc source;
    source.m_strChannelPrefix = std::string(kTextLength, 'P');
    const std::vector<uint8_t> bytes = StoreDataFile(source);
    std::ofstream(m_path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const std::string name = std::filesystem::path(m_path).filename().string();
    const std::string refused = "The data file \"" + name + "\" was not loaded (not enough memory to read it).";

    const struct {
        const char* what;
        size_t failFrom, failTo;
        bool fromFile;  // through the file, or from bytes in memory
    } cases[] = {
        {"the read's buffer", bytes.size(), 2 * bytes.size(), true},
        {"the parse's text", kTextLength, kTextLength + 64, true},
        {"the parse's text from bytes", kTextLength, kTextLength + 64, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CZorvexDoc doc;
        test::OpenAndChange(doc);
        RecordingMessageSink messages;
        bool loaded = true;
        {
            FailingAllocations failing(c.failFrom, c.failTo);
            loaded = c.fromFile ? LoadDataFile(doc, m_path, messages) == DataFileLoad::Loaded
                                : LoadDataFileBytes(doc, bytes, messages, name);
        }
        EXPECT_FALSE(loaded);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{refused});
        test::ExpectStillOpenAndChanged(doc);
        EXPECT_EQ(doc.m_strChannelPrefix, " CH-");
    }

    CZorvexDoc doc;
    RecordingMessageSink messages;
    EXPECT_EQ(LoadDataFile(doc, m_path, messages), DataFileLoad::Loaded);
    EXPECT_EQ(doc.m_strChannelPrefix.size(), kTextLength);
}
