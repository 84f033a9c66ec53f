@1 sky day | dream
[wait 1.5] [music 1]
[fade]
@2 sparkle | ore laugh party | dream
夢を見た。\n俺の結婚式だった。
@4 white | otoko shadow left | ore smile point party right flip | dream
式場へ急ぐ途中、背の高い影に道を聞かれた。\n行き先は同じ式場で、用件は「新郎」だという。\n俺は親切に、近道まで教えた。
@6 ore_room day | alarm_clock
ありがとう、と影が鐘を鳴らす。\nじりりりり。ずいぶん安っぽい鐘だ。\nうちの目覚ましに、よく似ている。
@7 | ore shock home | close tilt | shock
ore: 九時五分！？\n出席は九時半。火曜の一限は、\nあと一回休んだら留年なんだ！ [effect SE_SHOCK] [music off] [shake 2 0.4]
@8 | phone
着がえながら、スマホを見る。\n[カノジョ]から一通。\n「きょうは一日、家でレポートしてるね」
@9 | ore doubt phone
宛先は合っている。たぶん。\n聞いてもいない予定が届くのは、\n親切だろうか。先回りだろうか。
@10 genkan day his | old_sneaker
靴に足をねじこむと、右の底が\nべろりと半分はがれた。一歩踏みだす。\nぺたん。きのうより、発音がよくなっている。
@11 genkan day his | ore away
[wait 1] [effect SE_DOOR_OPEN] [music off fade]
@12 genkan day his
[wait 0.5] [effect SE_DOOR_CLOSE]
@13 residential day | ore fluster run | wide | speed
[effect SE_DASH0] [fade]
-> 107
