@1 sky morning
[wait 0.5] [music 1 fade]
[fade]
@2 ore_room day | eyelids
[tap]
木曜日。頭の中で、\n散歩同好会が八千歩、歩いている。
二日酔いだ。服もゆうべのまま。\nひどく派手な夢を見た気がする。
金色の髪の人に靴をさらわれ、\n夜の公園で、足を占われる夢だ。\n疲れているにも、ほどがある。
@3 genkan day his | ore doubt | close
[tap]
@4 | old_sneaker taped
玄関で、夢の続きが光っていた。\nピンクのテープ、七周。\n巻き終わりが、きちんと折り返してある。
@6 | ore surprised | close
[fade]
@7 park night | gal smirk point | flashback
gal: ルールはふたつ。動く前に、ウチに報告。\nあと、そのビルには絶対近づかない。
@8 | gal wink peace | close | flashback
[fade]
@9 ore_room day | ore wry scratch
そうだった。俺には相棒ができたのだ。\n本名も知らないが、足のサイズは知られている。
@10 | ore think phone | close
ふしぎと、ゆうべはよく眠れた。\n人に話しただけで、何も解決していないのに。
とりあえず、礼は言っておこう。\n起きるのも「動く」のうちかもしれないし。
@11 | phone magenta
[phone-open]
@12 | ore neutral phone
[thread gal]
@13 | ore smile phone left
ore>gal 報告します。起きました。ゆうべはありがとう [wait 1]
@14 | ore worried phone left
送ってから、不安になった。\n酔った客への、ただの営業だったら？
@15 | ore evasive phone | close
[wait 2]
[wait 2] [read gal]
@16 | ore surprised phone
gal> 生きてたｗ　賭け負けたし　報告こまかすぎｗｗ [wait 2]
@17 | ore wry phone
gal> 今夜10時に店の前きて〜　バイトあがりに作戦会議　それまで何もすんなよ [wait 2]
@18 | ore smile phone | close pan-right
営業ではなかった。\n句点がひとつもない文章というのは、\n二日酔いの頭に、よく通る。
@20 | ore closed crossed | pan-left
何もするな、か。\nそれなら得意だ。二十二年やっている。
ore>gal 了解。10時に行きます [wait 2]
[wait 2] [phone-close]
@21 | ore surprised | close
kano> おはよう。風邪なおったよ。飲み会どうだった？
@22 | ore worried phone | think
[thread-list] [phone-open]
[カノジョ]だ。\nひと晩で治るとは、聞きわけのいい風邪だ。
[thread kano]
どうだった、と言われても。\n女の子と夜の公園にいました、とは。\n……俺にも、はぶきたい話ができている。
[question 0]
* ふつう\nだったよ [kano -6] [gal +0] -> 301
* 治って\nよかった [kano +0] [gal +0] -> 313
* 変な店員に\n会った [kano +6] [gal +0] -> 314
