#include "Library/BusinessLogic/Services/Cryptos/CryptosListItemViewModel.h"

CryptosListItemViewModel::CryptosListItemViewModel(CryptoDTO dto)
    : id(dto.id)
    , cryptoDTO(std::move(dto))
{
}
