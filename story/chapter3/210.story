@1 izakaya_front night | ore serious | close | rain
[wait 0.5] [music 11 fade]
@2 izakaya night | gonda surprised drink edamame left y=60 | izakaya_table | ore serious walk right y=-60
座敷にとって返すと、\nゴンダが枝豆を持ったまま俺を見た。
@3 | ore serious fists | close
ore: 友だちが、いまから彼女の家に行く。\n……俺も、付き添うことになった。
@6 | gonda serious point | focus
ゴンダ: よかろう、令状を出す。\nただし手ぶらで踏みこめば家宅捜索だ。\nしばし待て。
@7 | gonda away back
[music 3 fade] [fade]
@9 | jelly
かばんから出てきたのは、\nゼリー飲料だった。マスカット味。\nゴンダの体温で、ほんのりぬるい。
@10 | gonda smirk point left | ore surprised hold jelly right
ゴンダ: これを持てば、お見舞いになる。\n法とは、そういうものだ。
@11 | ore doubt | close
俺の靴は下駄箱になく、なぜか\nストーブの前に立てかけてあった。\n乾きかけのそれに、足を突っこむ。
@12 | ore serious run | tilt
ore: 部長、ちょっと歩いてきます！\n……八千歩くらい！
@14 street night | ore serious run | speed | rain
[effect SE_DASH0] [music off fade] [fade]
@15 train night | ore worried back
[loading]
[wait 0.5] [effect SE_TRAIN1]
[effect SE_TRAIN2]
[tap]
[stop SE_TRAIN2]
[tap]
[music 11] [fade]
@16 apartment night | rain
[effect SE_INTERPHONE]
[tap]
@17 doorway night | ore away left
二〇三号室。チャイムの向こうで、\n足音が走り、戸がすべり、何かが閉まる。\n寝ていた人にしては、工程が多い。
@18 | close
[fade]
@19 | ore worried | face
[tap]
@20 kano_room night drawn | door_chain
[effect SE_DOOR_OPEN] [fade]
@21 | kano surprised home | door_chain
kano: ……[俺]くん。\nなんで、いるの。\n二時間は、いるって。
-> 231
