#pragma once
// Names and values of an enumeration, for asset paths, texts, random draws and arrays indexed by it.
//
// An enumeration opts in by specialising EnumInfo with its entries in ascending order of value:
//
//     template <> struct EnumInfo<RodentType> {
//         static constexpr std::array Entries{EnumEntry{RodentType::Mouse, "Mouse"}, ...};
//     };
//
// A flag enumeration also sets `static constexpr bool IsFlags = true;` and gains | & ~ and HasFlag.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Brindlemoor {

template <class E> struct EnumEntry {
    E Value;
    std::string_view Name;
};
template <class E> EnumEntry(E, std::string_view) -> EnumEntry<E>;
template <class E> EnumEntry(E, const char*) -> EnumEntry<E>;

template <class E> struct EnumInfo;

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires {
    EnumInfo<E>::Entries;
};

template <class E>
concept FlagEnum = DescribedEnum<E> && requires {
    requires EnumInfo<E>::IsFlags;
};

template <class E> constexpr auto ToUnderlying(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

template <DescribedEnum E> constexpr std::size_t EnumCount() {
    return EnumInfo<E>::Entries.size();
}

// The values in ascending order of value.
template <DescribedEnum E> constexpr std::array<E, EnumCount<E>()> EnumValues() {
    std::array<E, EnumCount<E>()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = EnumInfo<E>::Entries[i].Value;
    }
    return values;
}

// The declared name, or an empty text for a value that has none.
template <DescribedEnum E> constexpr std::string_view EnumName(E value) {
    for (const auto& entry : EnumInfo<E>::Entries) {
        if (entry.Value == value) {
            return entry.Name;
        }
    }
    return {};
}

template <DescribedEnum E> constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& entry : EnumInfo<E>::Entries) {
        if (entry.Name == name) {
            return entry.Value;
        }
    }
    return std::nullopt;
}

// True when the value is one of the declared ones (for values read from files).
template <DescribedEnum E> constexpr bool IsDefined(E value) {
    return std::any_of(EnumInfo<E>::Entries.begin(), EnumInfo<E>::Entries.end(),
                       [value](const auto& entry) { return entry.Value == value; });
}

// The position of a value among the declared ones; for contiguous enumerations it is the value.
template <DescribedEnum E> constexpr std::size_t EnumIndex(E value) {
    for (std::size_t i = 0; i < EnumCount<E>(); ++i) {
        if (EnumInfo<E>::Entries[i].Value == value) {
            return i;
        }
    }
    return EnumCount<E>();
}

// A fixed array with one element for each declared value, indexed by the enumeration itself.
template <DescribedEnum E, class T> struct EnumArray : std::array<T, EnumCount<E>()> {
    using Base = std::array<T, EnumCount<E>()>;
    using Base::operator[];
    constexpr T& operator[](E key) { return Base::operator[](EnumIndex(key)); }
    constexpr const T& operator[](E key) const { return Base::operator[](EnumIndex(key)); }
};

template <FlagEnum E> constexpr E operator|(E a, E b) {
    return static_cast<E>(ToUnderlying(a) | ToUnderlying(b));
}
template <FlagEnum E> constexpr E operator&(E a, E b) {
    return static_cast<E>(ToUnderlying(a) & ToUnderlying(b));
}
template <FlagEnum E> constexpr E operator~(E a) {
    return static_cast<E>(~ToUnderlying(a));
}
template <FlagEnum E> constexpr E& operator|=(E& a, E b) {
    return a = a | b;
}
template <FlagEnum E> constexpr E& operator&=(E& a, E b) {
    return a = a & b;
}

// Every bit of `flag` is set in `value`.
template <FlagEnum E> constexpr bool HasFlag(E value, E flag) {
    return (value & flag) == flag;
}

} // namespace Brindlemoor
