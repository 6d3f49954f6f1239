/*
 * Runs the shared exchange and control semantics against the in-memory controls through a factory
 * building them from each template.
 */
#include "platform/MemoryControls.h"

#include "platform/ExchangeSemantics.h"

namespace {

struct MemoryFactory {
    std::unique_ptr<zorvex::DialogControls> Make(const zorvex::DialogTemplate& dialogTemplate) {
        return std::make_unique<zorvex::MemoryControls>(dialogTemplate);
    }
};

}  // namespace

namespace exchange_cases {
INSTANTIATE_TYPED_TEST_SUITE_P(Memory, ExchangeSemantics, MemoryFactory);
}
