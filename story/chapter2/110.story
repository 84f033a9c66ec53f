@1 street day | kano away distant x=-120 | pan-left
[wait 0.5] [music 6]
@2 | kano away | wide pan-left
[effect SE_SLIDE_DOOR] [fade]
@3 craft_shop day | kano away | wide
彼女が入ったのは、古い道具屋だった。\n通路は一本、出口もひとつ。\n見つかれば「偶然」では通らない。
[tap]
@6 street day | ore worried chin | think
いま引き返せば、俺はまだ、\nあんみつをもらいに来ただけの男だ。\nかわりに、あのメモの中身をあきらめる。
@7 craft_shop day | kano away back | wide | dim
[turning-point]
* 中まで\nついていく -> 112
* あんみつで\n頭を冷やす -> 111
