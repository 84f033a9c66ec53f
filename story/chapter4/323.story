@1 sky night
[wait 0.5] [music 10]
[loading]
@3 station_front night
[fade]
@4 | kano sad walk distant
[tap]
@5 | kano sad phone back right | ore away left
ひより坂駅。忘れもの窓口に\n深々とおじぎをして、[カノジョ]が出てきた。\n手には、スマホしか持っていない。
-> 338
