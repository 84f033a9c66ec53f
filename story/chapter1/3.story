@1 lecture_hall dusk | ore sigh x=-140 | wide
[wait 0.5] [music 3]
[tap]
ひとり残った講義室で、俺は反省した。\n送りまちがいくらい、誰にでもある。\n疑うのは、もうおしまいにしよう。
@2 | pouch_under_desk
立ちあがると、机の下に、\nミント色のポーチが落ちていた。
@4 | ore surprised | close
彼女が忘れ物をするのを、初めて見た。\n傘の骨の数まで把握している人なのに。
@6 | pouch ajar | focus
しかも、ファスナーが半分開いている。\nぜんぶ閉まっていれば、悩まなかった。\nぜんぶ開いていれば、事故で済んだ。
@7 | ore serious crossed
恋人の持ち物をのぞくのは、最低だ。\nこれについては、議論の余地がない。
@8 | ore think chin | think
ただし、落とし物の中身をあらためるのは、\n拾った市民の務めでもある。\n余地が出てきた。
@9 | ore away x=-140 | wide
[fade]
@10 corridor dusk | ore evasive gift pouch | medium
とにかく、図書館へ届けよう。\n俺はポーチを爆弾のように捧げ持ち、\n西日の廊下を歩きだした。
@12 | ore doubt | face
一歩ごとに、中で何かが、ころりと鳴る。\n指輪くらいの音にも聞こえるし、\n知らない家の鍵くらいにも聞こえる。
@13 | pouch_zip ajar
廊下には、誰もいない。\n親指は、もうファスナーにかかっている。
[question 0]
* ちょっとだけ\nのぞく [kano -4] -> 34
* のぞかずに\n閉める [kano +4] -> 38
[fade]
