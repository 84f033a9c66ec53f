@1 ore_room day | ore closed home | close
[wait 0.5] [music 1]
@3 | close pan-left | eyelids
この件は、午後の俺に一任する。\nよく寝ているぶん、いまの俺より優秀なはずだ。
@4 black
[fade]
@5 sky day
[gauge kano]
-> 204
