#pragma once

// How the address card looks for one network type: the caption of its destination option,
// the label of the address field, whether the 8-bit format is offered, the width of the
// address field, and whether the DNID member number or the two-digit prefix is shown.
struct AddressCardLayout
{
    int optionCaptionId;
    const char *optionCaption;
    int addressLabelId;
    const char *addressLabel;
    bool eightBitShown;
    bool fullWidthAddress;
    bool memberShown;
    bool prefixShown;

    // The layout of a network type; null for a type outside 0..8.
    static const AddressCardLayout *ForType(int networkType);
};
