#pragma once

// What the fuzzers feed: each place where bytes from outside enter the library. A target aborts when a rule is broken.

#include <QByteArray>
#include <QtGlobal>

#include <array>

namespace quorvex::fuzz {

void answers(const QByteArray& input);
void transfer(const QByteArray& input);
void cache(const QByteArray& input);
void redirects(const QByteArray& input);
void masks(const QByteArray& input);
void field(const QByteArray& input);
void bodies(const QByteArray& input);
void pictures(const QByteArray& input);

struct Target {
    const char* name; ///< Also that of its folder in Seeds/.
    void (*run)(const QByteArray& input);
};

inline constexpr std::array targets{
    Target{"answers", answers}, Target{"transfer", transfer}, Target{"cache", cache},   Target{"redirects", redirects},
    Target{"masks", masks},     Target{"field", field},       Target{"bodies", bodies}, Target{"pictures", pictures},
};

inline void require(bool holds, const char* rule)
{
    if (!holds)
        qFatal("Broken: %s", rule);
}

/// The option that a byte of the input stands for.
template <class Options>
const auto& pick(const Options& options, char byte)
{
    return options[static_cast<unsigned char>(byte) % std::size(options)];
}

} // namespace quorvex::fuzz
