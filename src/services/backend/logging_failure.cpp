/*
 * Builds a failure handler that owns its prefix, so the caller's string need not last.
 */
#include "services/backend/logging_failure.h"

#include "base/log.h"

namespace korvalen {

FailureHandler LoggingFailure(std::string prefix) {
    return [prefix = std::move(prefix)](const protocol::Failure& failure) {
        log::Warning("{}{}", prefix, failure.message);
    };
}

}  // namespace korvalen
