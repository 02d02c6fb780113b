#include "Library/BusinessLogic/Services/Cryptos/CryptosListItemViewModel.h"

CryptosListItemViewModel::CryptosListItemViewModel(CryptoDTO cryptoDTO)
    : id(cryptoDTO.id)
    , cryptoDTO(std::move(cryptoDTO))
{
}
