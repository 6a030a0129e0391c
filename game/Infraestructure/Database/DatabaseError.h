#pragma once
// A failure of the save database itself (the file cannot be opened, is damaged, a statement
// fails). The repositories do not catch it: it reaches the component that asked.
#include <stdexcept>
#include <string>

namespace Infraestructure::Database {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Infraestructure::Database
