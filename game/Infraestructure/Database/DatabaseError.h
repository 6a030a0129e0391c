#pragma once
// A failure of the save database itself (the file cannot be opened, is damaged, a statement
// fails). The repositories do not catch it: it reaches the component that asked.
#include <stdexcept>
#include <string>

namespace Infraestructure::Database {

// What the failure means for the player's save: a damaged file is set aside and recovered; a
// file or folder that cannot be written (read-only, full disk) is left alone and play goes on
// unsaved.
enum class DatabaseFailure { Other, Damaged, Unwritable };

class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const std::string& what, DatabaseFailure kind = DatabaseFailure::Other)
        : std::runtime_error(what), kind_(kind) {}
    DatabaseFailure kind() const { return kind_; }

private:
    DatabaseFailure kind_;
};

}  // namespace Infraestructure::Database
