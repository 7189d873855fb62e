// SPDX-License-Identifier: GPL-3.0-or-later
// What a command that writes a file reports: written, refused, failed or cancelled, with the
// path and the reason, so that every front end tells the user the same thing.
#pragma once

#include <string>
#include <utility>

namespace frustik {

enum class SaveOutcome {
    Written,   // the file at path holds the new contents
    Refused,   // nothing was tried: the part or the request does not allow the file
    Failed,    // writing was tried and did not succeed; an old file is left as it was
    Cancelled, // the user gave no name or declined to replace a file
};

struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Cancelled;
    std::string path;
    std::string reason; // empty when written

    static SaveResult Written(std::string path) { return {SaveOutcome::Written, std::move(path), {}}; }
    static SaveResult Refused(std::string reason, std::string path = {})
    {
        return {SaveOutcome::Refused, std::move(path), std::move(reason)};
    }
    static SaveResult Failed(std::string path, std::string reason)
    {
        return {SaveOutcome::Failed, std::move(path), std::move(reason)};
    }
    static SaveResult Cancelled(std::string path = {})
    {
        return {SaveOutcome::Cancelled, std::move(path), {}};
    }

    bool IsWritten() const { return outcome == SaveOutcome::Written; }
    explicit operator bool() const { return IsWritten(); }
};

} // namespace frustik
