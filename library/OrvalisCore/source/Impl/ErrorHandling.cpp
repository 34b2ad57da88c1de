/*
 * Reports errors by calling through a replaceable pointer rather than by a throw statement. The
 * exception object only carries the message, and the handler decides whether to throw, exit or
 * return.
 */
#include "OrvalisCore/ErrorHandling.h"

#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace orvalis {

// Called without a null check, so it must always point to a function.
ThrowHandler* throwHandler = defaultThrowHandler;

void defaultThrowHandler(std::exception& error, const char* file, int line) {
    std::cerr << R"(

    Orvalis exception thrown!
    =========================
    Orvalis has tried to throw an exception but it was built without support
    for exceptions. In this scenario Orvalis will call a 'throw handler'
    and this message is being printed by the default throw handler.

    If you don't want to enable exceptions then you should try to determine why
    this exception was thrown and make sure it doesn't happen again. If it was
    due to something like an invalid argument to a function then you should be
    able to fix it quite easily by validating parameters as appropriate. More
    complex exception scenarios (out of memory, etc) might be harder to fix and
    you should replace this default handler with something which is more
    meaningful to your users.

    Exception details
    -----------------
)";
    std::cerr << "    Line:    " << line << '\n';
    std::cerr << "    File:    " << file << '\n';
    std::cerr << "    Message: " << error.what() << "\n\n";
    // Runs static destructors but doesn't unwind the stack, so the callers' locals are not
    // destroyed.
    std::exit(-1);
}

void raiseInvalidArgument(const std::string& message, const char* file, int line) {
    std::invalid_argument error(message);
    // A handler that returns lets the caller carry on: logBase2(0) then gives -1.
    throwHandler(error, file, line);
}

} // namespace orvalis
