#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <variant>

#include "engine/base/OptionalText.h"

namespace quorrix {

/// A Java object that is reached through a static method of its class, anew for every call.
struct JavaService {
    const char* classPath;
    const char* accessor;
    const char* accessorSignature;
};

struct JavaMethod {
    const char* name;
    const char* signature;
};

/// A null text crosses as a null string.
using JavaArgument = std::variant<int, bool, double, const char*>;
/// What a method returned; `std::monostate` stands for void.
using JavaResult = std::variant<std::monostate, int, std::int64_t, bool, OptionalText>;

/// The one door through which native code calls Java. It leads to the virtual machine unless a test stands in.
class JavaGateway {
public:
    virtual ~JavaGateway() = default;

    static JavaGateway& current();
    /// Null goes back to the virtual machine.
    static void replace(JavaGateway* gateway);

    virtual bool exists(const JavaService& service) = 0;
    virtual bool offers(const JavaService& service, JavaMethod method) = 0;
    /// Nothing when the object or the method is missing, or when the method throws.
    virtual std::optional<JavaResult> invoke(const JavaService& service, JavaMethod method,
                                             std::span<const JavaArgument> arguments) = 0;
};

}  // namespace quorrix
